<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>eg::DiagramCheck</name>
    <message>
        <source>Точка</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>point</translation>
    </message>
    <message>
        <source>точки</source>
        <translation>point</translation>
    </message>
    <message>
        <source>точку</source>
        <translation>point</translation>
    </message>
    <message>
        <source>точкой</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Линия разметки</source>
        <translation>Marking line</translation>
    </message>
    <message>
        <source>линия разметки</source>
        <translation>marking line</translation>
    </message>
    <message>
        <source>линии разметки</source>
        <translation>marking line</translation>
    </message>
    <message>
        <source>линию разметки</source>
        <translation>marking line</translation>
    </message>
    <message>
        <source>линией разметки</source>
        <translation>marking line</translation>
    </message>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>линия</source>
        <translation>line</translation>
    </message>
    <message>
        <source>линии</source>
        <translation>line</translation>
    </message>
    <message>
        <source>линию</source>
        <translation>line</translation>
    </message>
    <message>
        <source>линией</source>
        <translation>line</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>A name in quotation marks</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>без имени</source>
        <extracomment>Stands for the name of an element that has none</extracomment>
        <translation>without a name</translation>
    </message>
    <message>
        <source>при концентрации %1</source>
        <translation>at a concentration of %1</translation>
    </message>
    <message>
        <source>при концентрациях от %1 до %2</source>
        <translation>at concentrations from %1 to %2</translation>
    </message>
    <message>
        <source>Линия %1 не может быть вычислена %2: у двух её вершин одна абсцисса (%3). Ученики увидят там сообщение об ошибке.</source>
        <extracomment>%1 the line, %2 where (at concentrations from ... to ...), %3 the shared abscissa</extracomment>
        <translation>Line %1 cannot be computed %2: two of its vertices have the same abscissa (%3). Students will see an error message there.</translation>
    </message>
    <message>
        <source>Линия %1 не может быть вычислена %2: её вершины лежат слишком далеко за пределами диаграммы.</source>
        <extracomment>%1 the line, %2 where (at concentrations from ... to ...)</extracomment>
        <translation>Line %1 cannot be computed %2: its vertices lie too far outside the diagram.</translation>
    </message>
    <message>
        <source>Линия %1 вертикальна (%2): программа находит её уровень только при этой концентрации, области под ней нет.</source>
        <extracomment>%1 the line, %2 its concentration</extracomment>
        <translation>Line %1 is vertical (%2): the program finds its level only at this concentration, and there is no region below it.</translation>
    </message>
    <message>
        <source>Область под %1 %2 не названа: поле «Вещество под %1» пусто, ученики увидят пустое название.</source>
        <extracomment>%1 the element&apos;s kind (line, point), %2 its name; the field of its dialog</extracomment>
        <translation>The region below the %1 %2 has no name: the field “Phase below the %1” is empty, and students will see an empty name.</translation>
    </message>
    <message>
        <source>Под %1 %2 область названа %3, хотя выше проходит %4 %5 с областью %6: ученики увидят жидкость в твёрдой области %7.</source>
        <extracomment>%1 %2 the element&apos;s kind and name, %3 its region; %4 %5 the element above, %6 its region; %7 where (at concentrations from ... to ...)</extracomment>
        <translation>Below the %1 %2 the region is named %3, although the %4 %5 with the region %6 runs above it: students will see a liquid in a solid region %7.</translation>
    </message>
    <message>
        <source>За левым концом линии %1 (%2) область %3 ничем не закрыта: ученики увидят там жидкость %4. Доведите линию до соседней или поставьте точку.</source>
        <extracomment>%1 the line, %2 its end (concentration, temperature), %3 its region, %4 the liquid there</extracomment>
        <translation>Beyond the left end of the line %1 (%2) nothing closes the region %3: students will see the liquid %4 there. Extend the line to the next one or add a point.</translation>
    </message>
    <message>
        <source>За правым концом линии %1 (%2) область %3 ничем не закрыта: ученики увидят там жидкость %4. Доведите линию до соседней или поставьте точку.</source>
        <translation>Beyond the right end of the line %1 (%2) nothing closes the region %3: students will see the liquid %4 there. Extend the line to the next one or add a point.</translation>
    </message>
    <message>
        <source>Линии %1 и %2 пересекаются при концентрации около %3 не в общей вершине: за точкой пересечения области под ними меняются местами.</source>
        <extracomment>%1 %2 the two lines, %3 the concentration</extracomment>
        <translation>Lines %1 and %2 cross at a concentration of about %3, not at a shared vertex: beyond the crossing point the regions below them change places.</translation>
    </message>
    <message>
        <source>%1 %2 повторяет %3 %4: они лежат в одном и том же месте, лишнюю удалите.</source>
        <extracomment>%1 %2 the element&apos;s kind and name, %3 %4 those of the one it repeats (of the same kind)</extracomment>
        <translation>%1 %2 repeats the %3 %4: they lie in exactly the same place, so delete the extra one.</translation>
    </message>
    <message>
        <source>%1 %2 названа так же, как %3 %4: по имени их не различить.</source>
        <extracomment>%1 %2 the element&apos;s kind and name, %3 %4 those of the element of the same name</extracomment>
        <translation>%1 %2 has the same name as the %3 %4: they cannot be told apart by name.</translation>
    </message>
    <message>
        <source>«Две фазы под %1»</source>
        <extracomment>The check box of the element&apos;s dialog; %1 the element&apos;s kind (line, point)</extracomment>
        <translation>“Two phases below the %1”</translation>
    </message>
    <message>
        <source>Область %1 под %2 %3 — смесь двух фаз, но флажок %4 снят: состав по правилу отрезков не будет показан.</source>
        <extracomment>%1 the region, %2 %3 the element&apos;s kind and name, %4 the check box</extracomment>
        <translation>The region %1 below the %2 %3 is a mixture of two phases, but the check box %4 is cleared: the phase composition by the lever rule will not be shown.</translation>
    </message>
    <message>
        <source>Под %1 %2 отмечен флажок %3, но в названии области %4 одна фаза.</source>
        <extracomment>%1 %2 the element&apos;s kind and name, %3 the check box, %4 the region</extracomment>
        <translation>For the %1 %2 the check box %3 is selected, but the region name %4 names only one phase.</translation>
    </message>
    <message>
        <source>Линия %1 отмечена флажком «Линия солидус», но не горизонтальна (от %2 до %3): площадка на кривой охлаждения будет на неверной температуре.</source>
        <extracomment>%1 the line, %2 %3 the temperatures of its ends</extracomment>
        <translation>Line %1 has the check box “Solidus line” selected but is not horizontal (from %2 to %3): the plateau on the cooling curve will be at the wrong temperature.</translation>
    </message>
    <message>
        <source>Точка %1 лежит за пределами диаграммы (%2).</source>
        <extracomment>%1 the point, %2 where it is (concentration, temperature)</extracomment>
        <translation>Point %1 lies outside the diagram (%2).</translation>
    </message>
    <message>
        <source>Вершина %1 %2 %3 лежит за пределами диаграммы (%4).</source>
        <extracomment>%1 the vertex&apos;s number, %2 %3 the line&apos;s kind and name, %4 where the vertex is</extracomment>
        <translation>Vertex %1 of the %2 %3 lies outside the diagram (%4).</translation>
    </message>
</context>
<context>
    <name>eg::DiagramFile</name>
    <message>
        <source>Файл диаграммы повреждён или другой версии</source>
        <translation>The diagram file is damaged or of another version</translation>
    </message>
    <message>
        <source>Не удаётся сохранить файл диаграммы</source>
        <translation>The diagram file cannot be saved</translation>
    </message>
    <message>
        <source>Файл диаграммы %1 не найден</source>
        <translation>The diagram file %1 was not found</translation>
    </message>
    <message>
        <source>Нет прав на чтение файла диаграммы %1</source>
        <translation>You have no permission to read the diagram file %1</translation>
    </message>
    <message>
        <source>%1 — это папка, а не файл диаграммы</source>
        <translation>%1 is a folder, not a diagram file</translation>
    </message>
    <message>
        <source>%1 — не обычный файл (устройство, канал или сокет); диаграммы открываются только из обычных файлов</source>
        <translation>%1 is not a regular file (it is a device, pipe or socket); diagrams are opened only from regular files</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик для диаграммы: в ней может быть не больше %2 элементов</source>
        <extracomment>%2 the largest number of elements</extracomment>
        <translation>The file %1 is too large for a diagram: a diagram can hold at most %2 elements</translation>
    </message>
    <message>
        <source>Не удаётся открыть файл диаграммы %1</source>
        <translation>The diagram file %1 cannot be opened</translation>
    </message>
    <message>
        <source>Файл диаграммы %1 прочитан не полностью: не удалось создать элемент № %2</source>
        <extracomment>%2 the number of the element&apos;s record in the file</extracomment>
        <translation>The diagram file %1 was read only in part: element no. %2 could not be created</translation>
    </message>
    <message>
        <source>Чтение файла диаграммы %1 прервано ошибкой</source>
        <translation>Reading the diagram file %1 was stopped by an error</translation>
    </message>
    <message>
        <source>Не хватает памяти, чтобы прочитать файл диаграммы %1</source>
        <translation>There is not enough memory to read the diagram file %1</translation>
    </message>
</context>
<context>
    <name>eg::HistoryText</name>
    <message>
        <source>изменение свойств</source>
        <translation>changing the properties</translation>
    </message>
    <message>
        <source>перемещение вершины</source>
        <translation>moving a vertex</translation>
    </message>
    <message>
        <source>добавление излома</source>
        <translation>adding a bend</translation>
    </message>
    <message>
        <source>удаление излома</source>
        <translation>removing a bend</translation>
    </message>
    <message>
        <source>перемещение точки</source>
        <translation>moving a point</translation>
    </message>
    <message>
        <source>удаление</source>
        <translation>deleting</translation>
    </message>
    <message>
        <source>изменение</source>
        <translation>changing</translation>
    </message>
    <message>
        <source>точки</source>
        <translation>the point</translation>
    </message>
    <message>
        <source>линии разметки</source>
        <translation>the marking line</translation>
    </message>
    <message>
        <source>линии</source>
        <translation>the line</translation>
    </message>
    <message>
        <source>%1 «%2»</source>
        <extracomment>%1 the element&apos;s kind (of a line, of a point), %2 its name</extracomment>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>изменение свойств %1</source>
        <translation>changing the properties of %1</translation>
    </message>
    <message>
        <source>перемещение вершины %1</source>
        <translation>moving a vertex of %1</translation>
    </message>
    <message>
        <source>добавление излома %1</source>
        <translation>adding a bend to %1</translation>
    </message>
    <message>
        <source>удаление излома %1</source>
        <translation>removing a bend from %1</translation>
    </message>
    <message>
        <source>перемещение %1</source>
        <translation>moving %1</translation>
    </message>
    <message>
        <source>удаление %1</source>
        <translation>deleting %1</translation>
    </message>
    <message>
        <source>изменение %1</source>
        <translation>changing %1</translation>
    </message>
</context>
<context>
    <name>eg::Underlay</name>
    <message>
        <source>файл не найден</source>
        <translation>the file was not found</translation>
    </message>
    <message>
        <source>это не файл</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>это не изображение PNG или JPEG</source>
        <translation>it is not a PNG or JPEG image</translation>
    </message>
    <message>
        <source>изображение слишком велико</source>
        <translation>the image is too large</translation>
    </message>
    <message>
        <source>изображение повреждено</source>
        <translation>the image is damaged</translation>
    </message>
</context>
</TS>
