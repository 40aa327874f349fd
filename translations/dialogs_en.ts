<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Учебная программа о диаграммах состояния двойных сплавов: построение диаграмм, кривые охлаждения, правило рычага и экзамен.</source>
        <translation>A teaching program on the phase diagrams of binary alloys: building diagrams, cooling curves, the lever rule and an exam.</translation>
    </message>
    <message>
        <source>https://ru.wikipedia.org/wiki/Эвтектика</source>
        <translation>https://en.wikipedia.org/wiki/Eutectic_system</translation>
    </message>
    <message>
        <source>Для учителей и студентов</source>
        <translation>For teachers and students</translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>благодарности</source>
        <translation>Acknowledgements</translation>
    </message>
    <message>
        <source>Благодарности: библиотеке Qt и шрифтам DejaVu.</source>
        <translation>With thanks to the Qt library and the DejaVu fonts.</translation>
    </message>
</context>
<context>
    <name>TBoxExForm</name>
    <message>
        <source>Внимание!</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Подробности</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TCopyForm</name>
    <message>
        <source>Копировать в буфер</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>Копировать &amp;диаграмму</source>
        <translation>Copy &amp;Diagram</translation>
    </message>
    <message>
        <source>Копировать кривую &amp;охлаждения</source>
        <translation>Copy Cooling &amp;Curve</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>C&amp;ancel</translation>
    </message>
</context>
<context>
    <name>TExamHelpForm</name>
    <message>
        <source>Прочтите перед экзаменом</source>
        <translation>Read Before the Exam</translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TNewDiagrForm</name>
    <message>
        <source>Создать новую диаграмму</source>
        <translation>New Diagram</translation>
    </message>
    <message>
        <source>Имя диаграммы</source>
        <translation>Diagram name</translation>
    </message>
    <message>
        <source>Вещество слева</source>
        <translation>Left substance</translation>
    </message>
    <message>
        <source>Вещество справа</source>
        <translation>Right substance</translation>
    </message>
    <message>
        <source>Минимальная концентрация вещества А, Х</source>
        <translation>Minimum concentration of A, X</translation>
    </message>
    <message>
        <source>Максимальная концентрация вещества А, Х</source>
        <translation>Maximum concentration of A, X</translation>
    </message>
    <message>
        <source>Нижний предел температуры, Т</source>
        <translation>Lower temperature limit, T</translation>
    </message>
    <message>
        <source>Верхний предел температуры, Т</source>
        <translation>Upper temperature limit, T</translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TNewLineForm</name>
    <message>
        <source>Добавить линию</source>
        <translation>Add Line</translation>
    </message>
    <message>
        <source>Имя линии</source>
        <translation>Line name</translation>
    </message>
    <message>
        <source>Кривая охлаждения под линией</source>
        <translation>Cooling curve below the line</translation>
    </message>
    <message>
        <source>Прямая</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Выгнутая</source>
        <translation>Convex</translation>
    </message>
    <message>
        <source>Вогнутая</source>
        <translation>Concave</translation>
    </message>
    <message>
        <source>Две фазы под линией</source>
        <translation>Two phases below the line</translation>
    </message>
    <message>
        <source>Линия солидус</source>
        <translation>Solidus line</translation>
    </message>
    <message>
        <source>Начало линии, координата Х</source>
        <translation>Line start, X coordinate</translation>
    </message>
    <message>
        <source>Начало линии, координата Т</source>
        <translation>Line start, T coordinate</translation>
    </message>
    <message>
        <source>Конец линии, координата X</source>
        <translation>Line end, X coordinate</translation>
    </message>
    <message>
        <source>Конец линии, координата T</source>
        <translation>Line end, T coordinate</translation>
    </message>
    <message>
        <source>Вещество под линией</source>
        <translation>Phase below the line</translation>
    </message>
    <message>
        <source>Файл - изображение сплава</source>
        <translation>Alloy picture file</translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TNewMarkLineForm</name>
    <message>
        <source>Добавить линию разметки</source>
        <translation>Add Marking Line</translation>
    </message>
    <message>
        <source>Имя линии</source>
        <translation>Line name</translation>
    </message>
    <message>
        <source>Начало линии, координата Х</source>
        <translation>Line start, X coordinate</translation>
    </message>
    <message>
        <source>Начало линии, координата Т</source>
        <translation>Line start, T coordinate</translation>
    </message>
    <message>
        <source>Конец линии, координата X</source>
        <translation>Line end, X coordinate</translation>
    </message>
    <message>
        <source>Конец линии, координата T</source>
        <translation>Line end, T coordinate</translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TNewPointForm</name>
    <message>
        <source>Добавить точку</source>
        <translation>Add Point</translation>
    </message>
    <message>
        <source>Имя точки</source>
        <translation>Point name</translation>
    </message>
    <message>
        <source>Кривая охлаждения под точкой</source>
        <translation>Cooling curve below the point</translation>
    </message>
    <message>
        <source>Прямая</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Выгнутая</source>
        <translation>Convex</translation>
    </message>
    <message>
        <source>Вогнутая</source>
        <translation>Concave</translation>
    </message>
    <message>
        <source>Две фазы под точкой</source>
        <translation>Two phases below the point</translation>
    </message>
    <message>
        <source>Точка солидус</source>
        <translation>Solidus point</translation>
    </message>
    <message>
        <source>Координата Х новой точки</source>
        <translation>X coordinate of the point</translation>
    </message>
    <message>
        <source>Координата Т новой точки</source>
        <translation>T coordinate of the point</translation>
    </message>
    <message>
        <source>Вещество под точкой</source>
        <translation>Phase below the point</translation>
    </message>
    <message>
        <source>Файл - изображение сплава</source>
        <translation>Alloy picture file</translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TRenameDiagramForm</name>
    <message>
        <source>Новое имя диаграммы</source>
        <translation>New Diagram Name</translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>eg::AnsiEditGuard</name>
    <message>
        <source>Символ %1 нельзя сохранить в файле диаграммы: его нет в кодировке Windows-1251. Введите вместо него другой символ.</source>
        <translation>The character %1 cannot be saved in a diagram file: it is not in the Windows-1251 encoding. Please type another character instead.</translation>
    </message>
    <message>
        <source>«%1» (U+%2)</source>
        <translation>“%1” (U+%2)</translation>
    </message>
</context>
<context>
    <name>eg::ElemDialogs</name>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Необходимо ввести имя элемента</source>
        <translation>Please enter the name of the element</translation>
    </message>
    <message>
        <source>Нельзя переименовать элемент, имя уже задействовано: </source>
        <translation>The element cannot be renamed, the name is already in use: </translation>
    </message>
    <message>
        <source>Имя элемента повторяется: </source>
        <translation>This element name is already in use: </translation>
    </message>
    <message>
        <source>Значение концентрации в начале линии обозначено неправильно</source>
        <translation>The concentration at the start of the line is not a valid number</translation>
    </message>
    <message>
        <source>Значение концентрации в начале линии слишком большое для этой диаграммы</source>
        <translation>The concentration at the start of the line is too high for this diagram</translation>
    </message>
    <message>
        <source>Значение концентрации в начале линии слишком мало для этой диаграммы</source>
        <translation>The concentration at the start of the line is too low for this diagram</translation>
    </message>
    <message>
        <source>Значение концентрации в конце линии обозначено неправильно</source>
        <translation>The concentration at the end of the line is not a valid number</translation>
    </message>
    <message>
        <source>Значение концентрации в конце линии слишком большое для этой диаграммы</source>
        <translation>The concentration at the end of the line is too high for this diagram</translation>
    </message>
    <message>
        <source>Значение концентрации в конце линии слишком мало для этой диаграммы</source>
        <translation>The concentration at the end of the line is too low for this diagram</translation>
    </message>
    <message>
        <source>Значение температуры в начале линии обозначено неправильно</source>
        <translation>The temperature at the start of the line is not a valid number</translation>
    </message>
    <message>
        <source>Значение температуры в начале линии слишком большое для этой диаграммы</source>
        <translation>The temperature at the start of the line is too high for this diagram</translation>
    </message>
    <message>
        <source>Значение температуры в начале линии слишком мало для этой диаграммы</source>
        <translation>The temperature at the start of the line is too low for this diagram</translation>
    </message>
    <message>
        <source>Значение температуры в конце линии обозначено неправильно</source>
        <translation>The temperature at the end of the line is not a valid number</translation>
    </message>
    <message>
        <source>Значение температуры в конце линии слишком большое для этой диаграммы</source>
        <translation>The temperature at the end of the line is too high for this diagram</translation>
    </message>
    <message>
        <source>Значение температуры в конце линии слишком мало для этой диаграммы</source>
        <translation>The temperature at the end of the line is too low for this diagram</translation>
    </message>
    <message>
        <source>Значения температур и/или концентраций в начале и в конце линии должны быть различны</source>
        <translation>The start and the end of the line must differ in temperature and/or concentration</translation>
    </message>
    <message>
        <source>файлы изображений</source>
        <translation>image files</translation>
    </message>
    <message>
        <source>Имя файла «%1» нельзя сохранить в файле диаграммы: символа %2 нет в кодировке Windows-1251. Выберите файл, в полном имени которого нет таких символов.</source>
        <translation>The file name “%1” cannot be saved in the diagram file: the character %2 is not in the Windows-1251 encoding. Please choose a file whose full name has no such characters.</translation>
    </message>
    <message>
        <source>Полное имя файла «%1» длиннее %2 символов и не поместится в файле диаграммы. Выберите файл с более коротким полным именем.</source>
        <translation>The full file name “%1” is longer than %2 characters and does not fit into the diagram file. Please choose a file with a shorter full name.</translation>
    </message>
    <message>
        <source>Минимальное значение концентрации обозначено неправильно</source>
        <translation>The minimum concentration is not a valid whole number</translation>
    </message>
    <message>
        <source>Минимальное значение концентрации не должно быть больше 100 %</source>
        <translation>The minimum concentration must not be above 100 %</translation>
    </message>
    <message>
        <source>Минимальное значение концентрации не должно быть меньше нуля %</source>
        <translation>The minimum concentration must not be below 0 %</translation>
    </message>
    <message>
        <source>Максимальное значение концентрации обозначено неправильно</source>
        <translation>The maximum concentration is not a valid whole number</translation>
    </message>
    <message>
        <source>Максимальное значение концентрации не должно быть больше 100 %</source>
        <translation>The maximum concentration must not be above 100 %</translation>
    </message>
    <message>
        <source>Максимальное значение концентрации не должно быть меньше нуля %</source>
        <translation>The maximum concentration must not be below 0 %</translation>
    </message>
    <message>
        <source>Минимальное значение температуры обозначено неправильно</source>
        <translation>The minimum temperature is not a valid whole number</translation>
    </message>
    <message>
        <source>Минимальное значение температуры не должно быть больше 2000 C</source>
        <translation>The minimum temperature must not be above 2000 C</translation>
    </message>
    <message>
        <source>Минимальное значение температуры не должно быть меньше -273 C</source>
        <translation>The minimum temperature must not be below -273 C</translation>
    </message>
    <message>
        <source>Максимальное значение температуры обозначено неправильно</source>
        <translation>The maximum temperature is not a valid whole number</translation>
    </message>
    <message>
        <source>Максимальное значение температуры не должно быть больше 2000 C</source>
        <translation>The maximum temperature must not be above 2000 C</translation>
    </message>
    <message>
        <source>Максимальное значение температуры не должно быть меньше -273 C</source>
        <translation>The maximum temperature must not be below -273 C</translation>
    </message>
    <message>
        <source>Значение концентрации обозначено неправильно</source>
        <translation>The concentration is not a valid number</translation>
    </message>
    <message>
        <source>Значение концентрации слишком большое для этой диаграммы</source>
        <translation>The concentration is too high for this diagram</translation>
    </message>
    <message>
        <source>Значение концентрации слишком мало для этой диаграммы</source>
        <translation>The concentration is too low for this diagram</translation>
    </message>
    <message>
        <source>Значение температуры обозначено неправильно</source>
        <translation>The temperature is not a valid number</translation>
    </message>
    <message>
        <source>Значение температуры слишком большое для этой диаграммы</source>
        <translation>The temperature is too high for this diagram</translation>
    </message>
    <message>
        <source>Значение температуры слишком мало для этой диаграммы</source>
        <translation>The temperature is too low for this diagram</translation>
    </message>
</context>
<context>
    <name>eg::ExamHlp</name>
    <message>
        <source>              ВЫ СДАЁТЕ ЭКЗАМЕН - ПРОЧТИТЕ ИНСТРУКЦИИ.</source>
        <translation>              YOU ARE TAKING AN EXAM - PLEASE READ THE INSTRUCTIONS.</translation>
    </message>
    <message>
        <source>1. ПРАВИЛА: Однофазные области на диаграмме нумеруются латинскими буквами cлева направо и сверху вниз по алфавиту.</source>
        <translation>1. RULES: The single-phase regions of the diagram are lettered in alphabetical order with Latin letters, from left to right and from top to bottom.</translation>
    </message>
    <message>
        <source>2. ИСКЛЮЧЕНИЯ: Жидкая фаза. Поскольку студенты, как правило, знают, что жидкость на диаграмме находится выше &quot;линии ликвидус&quot; (т.е. сверху), однофазная и имеет вогнутую &quot;кривую охлаждения&quot;, то эта область из экзамена исключена.</source>
        <translation>2. EXCEPTIONS: The liquid phase. As students usually know that the liquid lies above the &quot;liquidus line&quot; (i.e. at the top), is single-phase and has a concave &quot;cooling curve&quot;, this region is left out of the exam.</translation>
    </message>
    <message>
        <source>3. ЦЕЛЬ: Вам необходимо расставить по местам кривые охлаждения и фазовые составы. Экзамен окончится, когда все составы будут отнесены на диаграмму и каждому из них будет соответствовать своя кривая. ЕСЛИ ДВА фазовых состава или две кривые бросить на область, зачтена будет одна - неправильная. Можете использовать это, чтобы узнать свойства области, где Вы ошиблись.</source>
        <translation>3. GOAL: You have to put the cooling curves and the phase compositions in their places. The exam ends when every composition has been placed on the diagram and each of them has its own curve. IF TWO phase compositions or two curves are dropped on one region, only one is counted - as wrong. You can use this to learn the properties of a region where you made a mistake.</translation>
    </message>
    <message>
        <source>4. МЕТОД: Как кривые, так и области надо брать мышью (нажав левую клавишу) и тащить на диаграмму, при этом клавишу не отпуская. Отпустив клавишу, Вы &quot;бросите&quot; объект на диаграмму. После этого сравните значок с легендой или обратите внимание на окно &quot;Результат&quot;.</source>
        <translation>4. METHOD: Take a curve or a region with the mouse (press the left button) and drag it onto the diagram while holding the button down. When you release the button, you &quot;drop&quot; the object on the diagram. Then compare the marker with the legend or look at the &quot;Result&quot; box.</translation>
    </message>
    <message>
        <source>5. ОЦЕНКА: По пятибалльной шкале с двумя знаками после запятой.</source>
        <translation>5. MARK: On a five-point scale, with two decimal places.</translation>
    </message>
</context>
<context>
    <name>eg::HandlerGuard</name>
    <message>
        <source>Внутренняя ошибка программы. Работа продолжается.</source>
        <translation>Internal error of the program. You can go on working.</translation>
    </message>
    <message>
        <source>Линию диаграммы невозможно рассчитать в этой точке.</source>
        <translation>A line of the diagram cannot be evaluated at this point.</translation>
    </message>
    <message>
        <source>Линия без имени</source>
        <translation>A line without a name</translation>
    </message>
    <message>
        <source>Линия «%1»</source>
        <translation>The line “%1”</translation>
    </message>
    <message>
        <source> не может быть вычислена</source>
        <translation> cannot be evaluated</translation>
    </message>
    <message>
        <source> в этой точке</source>
        <translation> at this point</translation>
    </message>
    <message>
        <source> при концентрации %1</source>
        <translation> at the concentration %1</translation>
    </message>
    <message>
        <source>: у двух её вершин одна абсцисса.</source>
        <translation>: two of its vertices have the same abscissa.</translation>
    </message>
    <message>
        <source>: её вершины лежат слишком далеко за пределами диаграммы.</source>
        <translation>: its vertices lie too far outside the diagram.</translation>
    </message>
    <message>
        <source> Найти её поможет «Сервис» — «Проверить диаграмму» в конструкторе.</source>
        <translation> Tools — Check Diagram in the Constructor will help you find it.</translation>
    </message>
    <message>
        <source>Отменять нечего: у элемента нет сохранённых изменений.</source>
        <translation>Nothing to undo: the element has no saved changes.</translation>
    </message>
    <message>
        <source>Значение «%1» не является целым числом.</source>
        <translation>The value “%1” is not a whole number.</translation>
    </message>
    <message>
        <source>Значение не является целым числом.</source>
        <translation>The value is not a whole number.</translation>
    </message>
    <message>
        <source>Данные элемента диаграммы повреждены.</source>
        <translation>The data of a diagram element are damaged.</translation>
    </message>
    <message>
        <source>Недостаточно памяти для выполнения операции.</source>
        <translation>There is not enough memory for this operation.</translation>
    </message>
</context>
<context>
    <name>eg::PictureExport</name>
    <message>
        <source>рисунок PNG (*.png);;рисунок SVG (*.svg);;документ PDF (*.pdf)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Обзор…</source>
        <translation>Browse…</translation>
    </message>
</context>
<context>
    <name>eg::TAboutForm</name>
    <message>
        <source>Версия </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>eg::TBoxExForm</name>
    <message>
        <source>Внимание!</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Выберите:</source>
        <translation>Please Choose</translation>
    </message>
</context>
<context>
    <name>eg::TDiagramCheckForm</name>
    <message>
        <source>Ошибок не найдено.</source>
        <translation>No errors found.</translation>
    </message>
    <message>
        <source>Найдено ошибок: %1. Щёлкните строку, чтобы выбрать элемент в конструкторе.</source>
        <translation>Errors found: %1. Click an entry to select its element in the Constructor.</translation>
    </message>
    <message>
        <source>Проверка диаграммы</source>
        <translation>Diagram Check</translation>
    </message>
    <message>
        <source>Проверить снова</source>
        <translation>Check Again</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>eg::TExportForm</name>
    <message>
        <source>Экспорт рисунка</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>Что сохранить</source>
        <translation>What to save</translation>
    </message>
    <message>
        <source>&amp;Диаграмму</source>
        <translation>&amp;Diagram</translation>
    </message>
    <message>
        <source>&amp;Кривую охлаждения</source>
        <translation>&amp;Cooling curve</translation>
    </message>
    <message>
        <source>Диаграмму и кривую &amp;рядом</source>
        <translation>Diagram and curve &amp;side by side</translation>
    </message>
    <message>
        <source>&amp;Файл (.png, .svg, .pdf):</source>
        <translation>&amp;File (.png, .svg, .pdf):</translation>
    </message>
    <message>
        <source> точек на дюйм</source>
        <translation> dots per inch</translation>
    </message>
    <message>
        <source>Р&amp;азрешение PNG:</source>
        <translation>PNG &amp;resolution:</translation>
    </message>
    <message>
        <source>Укажите имя файла с расширением .png, .svg или .pdf</source>
        <translation>Please give a file name ending in .png, .svg or .pdf</translation>
    </message>
</context>
<context>
    <name>eg::THelpWindow</name>
    <message>
        <source>Справка Eutectographics</source>
        <translation>Eutectographics Help</translation>
    </message>
    <message>
        <source>Справка Eutectographics: </source>
        <translation>Eutectographics Help: </translation>
    </message>
    <message>
        <source>&lt; &amp;Назад</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>к предыдущему разделу</source>
        <translation>Previous topic</translation>
    </message>
    <message>
        <source>&amp;Вперёд &gt;</source>
        <translation>&amp;Forward &gt;</translation>
    </message>
    <message>
        <source>к следующему разделу</source>
        <translation>Next topic</translation>
    </message>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>список разделов справки</source>
        <translation>List of the help topics</translation>
    </message>
    <message>
        <source>&amp;Указатель</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>алфавитный указатель</source>
        <translation>Alphabetical index</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>закрыть справку</source>
        <translation>Close the help</translation>
    </message>
</context>
<context>
    <name>eg::TMicrostructurePanel</name>
    <message>
        <source>Отпустите кнопку мыши на диаграмме на странице &quot;Обучение&quot;</source>
        <translation>Release the mouse button on the diagram of the &quot;Teaching&quot; page</translation>
    </message>
</context>
<context>
    <name>eg::TMicrostructureWindow</name>
    <message>
        <source>Микроструктура</source>
        <translation>Microstructure</translation>
    </message>
</context>
<context>
    <name>eg::TNewDiagrForm</name>
    <message>
        <source>Необходимо ввести имя диаграммы</source>
        <translation>Please enter the name of the diagram</translation>
    </message>
    <message>
        <source>Вещество с левой стороны диаграммы не определено</source>
        <translation>The substance on the left of the diagram is not given</translation>
    </message>
    <message>
        <source>Вещество с правой стороны диаграммы не определено</source>
        <translation>The substance on the right of the diagram is not given</translation>
    </message>
    <message>
        <source>Система не может состоять из двух одинаковых веществ</source>
        <translation>A system cannot consist of two identical substances</translation>
    </message>
    <message>
        <source>Минимальное и максимальное значения концентраций должны быть различны</source>
        <translation>The minimum and the maximum concentration must differ</translation>
    </message>
    <message>
        <source>Минимальное и максимальное значения температур должны быть различны</source>
        <translation>The minimum and the maximum temperature must differ</translation>
    </message>
</context>
<context>
    <name>eg::TNewLineForm</name>
    <message>
        <source>Вещество под элементом не определено</source>
        <translation>The phase below the element is not given</translation>
    </message>
</context>
<context>
    <name>eg::TNewPointForm</name>
    <message>
        <source>Вещество под элементом не определено</source>
        <translation>The phase below the element is not given</translation>
    </message>
</context>
<context>
    <name>eg::TRenameDiagramForm</name>
    <message>
        <source>Необходимо ввести имя диаграммы</source>
        <translation>Please enter the name of the diagram</translation>
    </message>
</context>
<context>
    <name>eg::TResultsForm</name>
    <message>
        <source>Сохранить результаты</source>
        <translation>Save Results</translation>
    </message>
    <message>
        <source>результаты.csv</source>
        <translation>results.csv</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Результаты экзаменов</source>
        <translation>Exam Results</translation>
    </message>
    <message>
        <source>Папка результатов: %1</source>
        <translation>Results folder: %1</translation>
    </message>
    <message>
        <source>не задано</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>с</source>
        <translation>from</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Сохранить в CSV...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>все группы</source>
        <translation>all groups</translation>
    </message>
    <message>
        <source>Папка результатов &quot;%1&quot; не найдена или недоступна.</source>
        <translation>The results folder &quot;%1&quot; was not found or cannot be read.</translation>
    </message>
    <message>
        <source>Файл диаграммы &quot;%1&quot; не найден: показаны только места ответов.</source>
        <translation>The diagram file &quot;%1&quot; was not found: only the places of the answers are shown.</translation>
    </message>
    <message>
        <source>Диаграмма изменилась после экзамена: ответы показаны на нынешней.</source>
        <translation>The diagram has changed since the exam: the answers are shown on the present one.</translation>
    </message>
    <message>
        <source>кривая &quot;%1&quot;</source>
        <translation>curve &quot;%1&quot;</translation>
    </message>
    <message>
        <source>фаза &quot;%1&quot;</source>
        <translation>phase &quot;%1&quot;</translation>
    </message>
    <message>
        <source>в области &quot;%1&quot;</source>
        <translation>in region &quot;%1&quot;</translation>
    </message>
    <message>
        <source>вне областей экзамена</source>
        <translation>outside the exam regions</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>%1, %2; %3, %4. Областей %5; кривых %6, верно %7; фаз %8, верно %9. Оценка: %10.</source>
        <translation>%1, %2; %3, %4. Regions %5; curves %6, right %7; phases %8, right %9. Mark: %10.</translation>
    </message>
    <message>
        <source>группа не указана</source>
        <translation>no group given</translation>
    </message>
    <message>
        <source>длительность %1</source>
        <translation>duration %1</translation>
    </message>
    <message>
        <source>Выберите попытку в списке, чтобы увидеть её ответы на диаграмме.</source>
        <translation>Choose an attempt in the list to see its answers on the diagram.</translation>
    </message>
    <message>
        <source>Не удаётся сохранить файл &quot;%1&quot;</source>
        <translation>Cannot save the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>прямая</source>
        <translation>straight</translation>
    </message>
    <message>
        <source>выгнутая</source>
        <translation>convex</translation>
    </message>
    <message>
        <source>вогнутая</source>
        <translation>concave</translation>
    </message>
</context>
<context>
    <name>eg::TStudentForm</name>
    <message>
        <source>Экзамен: кто его сдаёт</source>
        <translation>Exam: Who Is Taking It</translation>
    </message>
    <message>
        <source>Перед началом экзамена укажите, кто его сдаёт.</source>
        <translation>Before the exam starts, please tell who is taking it.</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Необходимо ввести фамилию и имя студента</source>
        <translation>Please enter the full name of the student</translation>
    </message>
</context>
<context>
    <name>eg::TTeacherPasswordForm</name>
    <message>
        <source>Пароль преподавателя</source>
        <translation>Teacher Password</translation>
    </message>
    <message>
        <source>Текущий пароль:</source>
        <translation>Current password:</translation>
    </message>
    <message>
        <source>Новый пароль:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Новый пароль ещё раз:</source>
        <translation>New password again:</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Снять пароль</source>
        <translation>Remove Password</translation>
    </message>
    <message>
        <source>после этого программа не спрашивает пароль</source>
        <translation>After this the program asks for no password</translation>
    </message>
    <message>
        <source>Чтобы сменить пароль, введите текущий и дважды новый.
Чтобы снять пароль, введите текущий и нажмите «Снять пароль».</source>
        <translation>To change the password, enter the current one and the new one twice.
To remove the password, enter the current one and press “Remove Password”.</translation>
    </message>
    <message>
        <source>Пароль закроет для студентов конструктор, настройки
и результаты экзаменов.</source>
        <translation>The password locks the Constructor, the Settings
and the exam results for students.</translation>
    </message>
    <message>
        <source>Неверный пароль.</source>
        <translation>Wrong password.</translation>
    </message>
    <message>
        <source>Введите новый пароль.</source>
        <translation>Please enter a new password.</translation>
    </message>
    <message>
        <source>Пароли не совпадают. Введите новый пароль ещё раз.</source>
        <translation>The passwords do not match. Please enter the new password again.</translation>
    </message>
</context>
<context>
    <name>eg::TTeacherUnlockForm</name>
    <message>
        <source>Пароль преподавателя</source>
        <translation>Teacher Password</translation>
    </message>
    <message>
        <source>Введите пароль преподавателя</source>
        <translation>Enter the teacher password</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>eg::TWorksheetForm</name>
    <message>
        <source>Рабочий лист</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>по &amp;одному в каждой области</source>
        <translation>&amp;one in each region</translation>
    </message>
    <message>
        <source>&amp;Число сплавов:</source>
        <translation>&amp;Number of alloys:</translation>
    </message>
    <message>
        <source>необязательно</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>&amp;Вариант (число):</source>
        <translation>&amp;Variant (number):</translation>
    </message>
    <message>
        <source>&amp;Файл (.pdf):</source>
        <translation>&amp;File (.pdf):</translation>
    </message>
    <message>
        <source>Вариант - целое число от 0 до 4294967295 или пустое поле</source>
        <translation>The variant is a whole number from 0 to 4294967295 or an empty field</translation>
    </message>
    <message>
        <source>Укажите имя файла с расширением .pdf</source>
        <translation>Please give a file name ending in .pdf</translation>
    </message>
</context>
</TS>
