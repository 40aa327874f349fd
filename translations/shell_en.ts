<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TMainForm</name>
    <message>
        <source>используйте левую и правую кнопки мыши</source>
        <translation>Use the left and right mouse buttons</translation>
    </message>
    <message>
        <source>левая кнопка покажет кривую охлаждения и состав, правая проиндицирует диаграмму</source>
        <translation>The left button shows the cooling curve and the composition, the right one labels the diagram</translation>
    </message>
    <message>
        <source>используйте левую и правую кнопки мыши|левая кнопка покажет кривую охлаждения и состав, правая проиндицирует диаграмму</source>
        <translation>Use the left and right mouse buttons|The left button shows the cooling curve and the composition, the right one labels the diagram</translation>
    </message>
    <message>
        <source>кривая охлаждения</source>
        <translation>Cooling curve</translation>
    </message>
    <message>
        <source>горизонтальная черта покажет температуру, отмеченную крестом на диаграмме</source>
        <translation>A horizontal line shows the temperature marked by the cross on the diagram</translation>
    </message>
    <message>
        <source>кривая охлаждения|горизонтальная черта покажет температуру, отмеченную крестом на диаграмме</source>
        <translation>Cooling curve|A horizontal line shows the temperature marked by the cross on the diagram</translation>
    </message>
    <message>
        <source>фазовый состав области</source>
        <translation>Phase composition of the region</translation>
    </message>
    <message>
        <source>черта или крест отметят область, показанную крестом на диаграмме</source>
        <translation>A line or a cross marks the region shown by the cross on the diagram</translation>
    </message>
    <message>
        <source>фазовый состав области|черта или крест отметят область, показанную крестом на диаграмме</source>
        <translation>Phase composition of the region|A line or a cross marks the region shown by the cross on the diagram</translation>
    </message>
    <message>
        <source>верхний предел температуры</source>
        <translation>Upper temperature limit</translation>
    </message>
    <message>
        <source>нижний предел температуры</source>
        <translation>Lower temperature limit</translation>
    </message>
    <message>
        <source>элементы, образующие диаграмму</source>
        <translation>Substances that form the diagram</translation>
    </message>
    <message>
        <source>нарисовать диаграмму заново</source>
        <translation>Draw the diagram again</translation>
    </message>
    <message>
        <source>справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>бросать сюда</source>
        <translation>Drop here</translation>
    </message>
    <message>
        <source>для прохождения экзамена сюда надо бросать элементы, показанные правее</source>
        <translation>To take the exam, drop the items shown on the right here</translation>
    </message>
    <message>
        <source>бросать сюда|для прохождения экзамена сюда надо бросать элементы, показанные правее</source>
        <translation>Drop here|To take the exam, drop the items shown on the right here</translation>
    </message>
    <message>
        <source>эти элементы надо перетаскивать на диаграмму</source>
        <translation>Drag these items onto the diagram</translation>
    </message>
    <message>
        <source>Легенда:</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <source>эти значки появятся на диаграмме там, где был брошен элемент</source>
        <translation>These marks appear on the diagram where an item was dropped</translation>
    </message>
    <message>
        <source>кривая совпадает</source>
        <translation>Curve right</translation>
    </message>
    <message>
        <source>кривая отличается</source>
        <translation>Curve wrong</translation>
    </message>
    <message>
        <source>состав совпадает</source>
        <translation>Composition right</translation>
    </message>
    <message>
        <source>состав отличается</source>
        <translation>Composition wrong</translation>
    </message>
    <message>
        <source>Подсказка:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>ориентируйтесь на встроенную подсказку</source>
        <translation>Follow the built-in hint</translation>
    </message>
    <message>
        <source>Управление:</source>
        <translation>Controls:</translation>
    </message>
    <message>
        <source>начать экзамен</source>
        <translation>Start the exam</translation>
    </message>
    <message>
        <source>проинструктировать студента и начать экзамен</source>
        <translation>Instruct the student and start the exam</translation>
    </message>
    <message>
        <source>начать экзамен|проинструктировать студента и начать экзамен</source>
        <translation>Start the exam|Instruct the student and start the exam</translation>
    </message>
    <message>
        <source>стоп!</source>
        <translation>Stop!</translation>
    </message>
    <message>
        <source>остановить экзамен и поставить оценку</source>
        <translation>Stop the exam and give the mark</translation>
    </message>
    <message>
        <source>стоп!|остановить экзамен и поставить оценку</source>
        <translation>Stop!|Stop the exam and give the mark</translation>
    </message>
    <message>
        <source>вызов справки</source>
        <translation>Open the help</translation>
    </message>
    <message>
        <source>справка|вызов справки</source>
        <translation>Help|Open the help</translation>
    </message>
    <message>
        <source>Результат:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Заполнить областей: 0</source>
        <translation>Regions to fill: 0</translation>
    </message>
    <message>
        <source>здесь показана цель экзамена</source>
        <translation>The goal of the exam</translation>
    </message>
    <message>
        <source>Фаз: 0 верно 0 неверно 0</source>
        <translation>Phases: 0 right 0 wrong 0</translation>
    </message>
    <message>
        <source>здесь показан текущий результат экзамена</source>
        <translation>The current result of the exam</translation>
    </message>
    <message>
        <source>Кривых: 0 верно 0 мимо 0</source>
        <translation>Curves: 0 right 0 missed 0</translation>
    </message>
    <message>
        <source>Оценка: 0,00</source>
        <translation>Mark: 0.00</translation>
    </message>
    <message>
        <source>используйте левую/правую кнопки мыши</source>
        <translation>Use the left/right mouse buttons</translation>
    </message>
    <message>
        <source>кривая охлаждения будет показана при тестировании</source>
        <translation>The cooling curve is shown in test mode</translation>
    </message>
    <message>
        <source>цвет под курсором</source>
        <translation>Color under cursor</translation>
    </message>
    <message>
        <source>цвет под курсором мыши</source>
        <translation>Color under the mouse cursor</translation>
    </message>
    <message>
        <source>подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>оперативная подсказка, облегчает конструирование диаграмм</source>
        <translation>Hints on the spot that help to build diagrams</translation>
    </message>
    <message>
        <source>подсказка|оперативная подсказка, облегчает конструирование диаграмм</source>
        <translation>Hint|Hints on the spot that help to build diagrams</translation>
    </message>
    <message>
        <source>создать новую диаграмму</source>
        <translation>New diagram</translation>
    </message>
    <message>
        <source>закрывает текущую диаграмму и предлагает создать новую</source>
        <translation>Closes the current diagram and offers to create a new one</translation>
    </message>
    <message>
        <source>создать новую диаграмму|закрывает текущую диаграмму и предлагает создать новую</source>
        <translation>New diagram|Closes the current diagram and offers to create a new one</translation>
    </message>
    <message>
        <source>добавить линию</source>
        <translation>Add a line</translation>
    </message>
    <message>
        <source>добавить точку</source>
        <translation>Add a point</translation>
    </message>
    <message>
        <source>добавить линию разметки</source>
        <translation>Add a marking line</translation>
    </message>
    <message>
        <source>свойства активного элемента</source>
        <translation>Active element properties</translation>
    </message>
    <message>
        <source>тест диаграммы</source>
        <translation>Test the diagram</translation>
    </message>
    <message>
        <source>отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>отменяет последнее действие над активным в данный момент элементом</source>
        <translation>Undoes the last action on the element active now</translation>
    </message>
    <message>
        <source>отменить|отменяет последнее действие над активным в данный момент элементом</source>
        <translation>Undo|Undoes the last action on the element active now</translation>
    </message>
    <message>
        <source>отменить всё</source>
        <translation>Undo all</translation>
    </message>
    <message>
        <source>отменяет все изменения активного в данный момент элемента</source>
        <translation>Undoes all changes of the element active now</translation>
    </message>
    <message>
        <source>отменить всё|отменяет все изменения активного в данный момент элемента</source>
        <translation>Undo all|Undoes all changes of the element active now</translation>
    </message>
    <message>
        <source>удалить элемент</source>
        <translation>Delete element</translation>
    </message>
    <message>
        <source>удаляет активный элемент - ОТМЕНИТЬ НЕВОЗМОЖНО</source>
        <translation>Deletes the active element - THIS CANNOT BE UNDONE</translation>
    </message>
    <message>
        <source>удалить элемент|удаляет активный элемент - ОТМЕНИТЬ НЕВОЗМОЖНО</source>
        <translation>Delete element|Deletes the active element - THIS CANNOT BE UNDONE</translation>
    </message>
    <message>
        <source>открыть диаграмму</source>
        <translation>Open diagram</translation>
    </message>
    <message>
        <source>открывает ранее созданную диаграмму</source>
        <translation>Opens a diagram created before</translation>
    </message>
    <message>
        <source>открыть диаграмму|открывает ранее созданную диаграмму</source>
        <translation>Open diagram|Opens a diagram created before</translation>
    </message>
    <message>
        <source>сохранить диаграмму</source>
        <translation>Save diagram</translation>
    </message>
    <message>
        <source>копировать изображение в буфер обмена</source>
        <translation>Copy the picture to the clipboard</translation>
    </message>
    <message>
        <source>Название диаграммы</source>
        <translation>Diagram name</translation>
    </message>
    <message>
        <source>здесь показаны свойства открытой диаграммы</source>
        <translation>The properties of the open diagram</translation>
    </message>
    <message>
        <source>min / max концентрации</source>
        <translation>Min / max concentration</translation>
    </message>
    <message>
        <source>min / max температуры</source>
        <translation>Min / max temperature</translation>
    </message>
    <message>
        <source>Вещества слева / справа</source>
        <translation>Substances left / right</translation>
    </message>
    <message>
        <source>Имя активного элемента</source>
        <translation>Active element name</translation>
    </message>
    <message>
        <source>здесь показаны свойства активного элемента или элемента над курсором </source>
        <translation>The properties of the active element or of the element under the cursor</translation>
    </message>
    <message>
        <source>X / T первой точки</source>
        <translation>X / T of the first point</translation>
    </message>
    <message>
        <source>X / T последней точки</source>
        <translation>X / T of the last point</translation>
    </message>
    <message>
        <source>Линия охлаждения под эл-том</source>
        <translation>Cooling curve below</translation>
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
        <source>двухфазная область</source>
        <translation>Two-phase region</translation>
    </message>
    <message>
        <source>Вещество под элементом</source>
        <translation>Phase below the element</translation>
    </message>
    <message>
        <source>Настройки цветовых параметров</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Цвет активного элемента диаграммы </source>
        <translation>Color of the active element </translation>
    </message>
    <message>
        <source>Цвет неактивного элемента диаграммы </source>
        <translation>Color of an inactive element </translation>
    </message>
    <message>
        <source>Цвет маркера </source>
        <translation>Marker color </translation>
    </message>
    <message>
        <source>Цвет выгнутого сегмента линии охлаждения</source>
        <translation>Color of a convex cooling curve segment</translation>
    </message>
    <message>
        <source>Цвет вогнутого сегмента линии охлаждения</source>
        <translation>Color of a concave cooling curve segment</translation>
    </message>
    <message>
        <source>Цвет прямого сегмента линии охлаждения</source>
        <translation>Color of a straight cooling curve segment</translation>
    </message>
    <message>
        <source>Цвет горизонтального сегмента линии охлаждения</source>
        <translation>Color of a horizontal cooling curve segment</translation>
    </message>
    <message>
        <source>Настройки элементов диаграммы</source>
        <translation>Diagram elements</translation>
    </message>
    <message>
        <source>Абсолютный размер точки, *0.1% к диаграмме</source>
        <translation>Point size, 0.1% of the diagram</translation>
    </message>
    <message>
        <source>Элементов в сегменте линии охлаждения</source>
        <translation>Steps in a cooling curve segment</translation>
    </message>
    <message>
        <source>Длительность площадок по правилу отрезков</source>
        <translation>Plateau lengths by the lever rule</translation>
    </message>
    <message>
        <source>Настройки отображения элементов</source>
        <translation>Drawing of the elements</translation>
    </message>
    <message>
        <source>Толщина линии на диаграмме, пиксел</source>
        <translation>Line width on the diagram, pixels</translation>
    </message>
    <message>
        <source>Размер точки на диаграмме, пиксел</source>
        <translation>Point size on the diagram, pixels</translation>
    </message>
    <message>
        <source>Размер маркера, пиксел</source>
        <translation>Marker size, pixels</translation>
    </message>
    <message>
        <source>Шаг интерполяции при отрисовке линий</source>
        <translation>Interpolation step when drawing lines</translation>
    </message>
    <message>
        <source>Фонт для вывода состояний</source>
        <translation>Font of the texts on the pictures</translation>
    </message>
    <message>
        <source>Системные установки</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>Максимальное количество отмен для элемента</source>
        <translation>Maximum number of undos per element</translation>
    </message>
    <message>
        <source>Диаграмма по умолчанию</source>
        <translation>Default diagram</translation>
    </message>
    <message>
        <source>Измененения системных установок подействуют</source>
        <translation>Changes of the system settings take effect</translation>
    </message>
    <message>
        <source>только при следующем запуске программы.</source>
        <translation>only at the next start of the program.</translation>
    </message>
    <message>
        <source>Результаты экзаменов</source>
        <translation>Exam results</translation>
    </message>
    <message>
        <source>Запрашивать имя студента</source>
        <translation>Ask for the student&apos;s name</translation>
    </message>
    <message>
        <source>Папка результатов экзаменов</source>
        <translation>Exam results folder</translation>
    </message>
    <message>
        <source>переключает режимы работы программы</source>
        <translation>Switches the modes of the program</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>экстренное сохранение диаграммы</source>
        <translation>Saves the diagram at once</translation>
    </message>
    <message>
        <source>сохранить|экстренное сохранение диаграммы</source>
        <translation>Save|Saves the diagram at once</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>операции с файлами и завершение приложения</source>
        <translation>File operations and exit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>настройка диаграммы; копирование в буфер обмена Windows</source>
        <translation>Editing the diagram; copying to the clipboard</translation>
    </message>
    <message>
        <source>Вст&amp;авка</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>добавление элементов диаграммы: точек, линий, линий разметки</source>
        <translation>Adding diagram elements: points, lines, marking lines</translation>
    </message>
    <message>
        <source>С&amp;ервис</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>настройка приложения</source>
        <translation>Settings of the program</translation>
    </message>
    <message>
        <source>&amp;Окно</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>переключает режим работы</source>
        <translation>Switches the mode</translation>
    </message>
    <message>
        <source>вызывает встроенную подсказку</source>
        <translation>Opens the built-in help</translation>
    </message>
    <message>
        <source>Созд&amp;ать диаграмму</source>
        <translation>&amp;New Diagram</translation>
    </message>
    <message>
        <source>закрывает открытую диаграмму и создаёт новую</source>
        <translation>Closes the open diagram and creates a new one</translation>
    </message>
    <message>
        <source>&amp;Открыть диаграмму</source>
        <translation>&amp;Open Diagram</translation>
    </message>
    <message>
        <source>открывает ранее сохранённую диаграмму</source>
        <translation>Opens a diagram saved before</translation>
    </message>
    <message>
        <source>&amp;Сохранить диаграмму</source>
        <translation>&amp;Save Diagram</translation>
    </message>
    <message>
        <source>сохраняет диаграмму на диск, если она была изменена после открытия</source>
        <translation>Saves the diagram to disk if it was changed after opening</translation>
    </message>
    <message>
        <source>Со&amp;хранить как...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>сохраняет диаграмму в файл с произвольным именем</source>
        <translation>Saves the diagram to a file of any name</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>закрывает приложение, сохранив изменения в диаграмме, если это необходимо</source>
        <translation>Closes the program, saving the changes of the diagram if needed</translation>
    </message>
    <message>
        <source>&amp;Свойства активного элемента</source>
        <translation>Active Element &amp;Properties</translation>
    </message>
    <message>
        <source>редактирует активный элемент</source>
        <translation>Edits the active element</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>отменяет последнее действие над активным элементом</source>
        <translation>Undoes the last action on the active element</translation>
    </message>
    <message>
        <source>Отменить вс&amp;ё</source>
        <translation>Undo A&amp;ll</translation>
    </message>
    <message>
        <source>отменяет все изменения активного элемента</source>
        <translation>Undoes all changes of the active element</translation>
    </message>
    <message>
        <source>&amp;Удалить элемент</source>
        <translation>&amp;Delete Element</translation>
    </message>
    <message>
        <source>удаляет активный элемент; удаление можно отменить</source>
        <translation>Deletes the active element; the deletion can be undone</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>копирует диаграмму или кривую охлаждения в буфер обмена Windows как рисунок</source>
        <translation>Copies the diagram or the cooling curve to the clipboard as a picture</translation>
    </message>
    <message>
        <source>Новая &amp;линия</source>
        <translation>New &amp;Line</translation>
    </message>
    <message>
        <source>добавляет линию к диаграмме</source>
        <translation>Adds a line to the diagram</translation>
    </message>
    <message>
        <source>Новая &amp;точка</source>
        <translation>New &amp;Point</translation>
    </message>
    <message>
        <source>добавляет точку к диаграмме</source>
        <translation>Adds a point to the diagram</translation>
    </message>
    <message>
        <source>Новая линия раз&amp;метки</source>
        <translation>New &amp;Marking Line</translation>
    </message>
    <message>
        <source>добавляет линию разметки к диаграмме</source>
        <translation>Adds a marking line to the diagram</translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>позволяет настроить приложение для удобной работы</source>
        <translation>Lets you set up the program to suit your work</translation>
    </message>
    <message>
        <source>&amp;Обучение</source>
        <translation>&amp;Teaching</translation>
    </message>
    <message>
        <source>выбирает один из режимов работы</source>
        <translation>Chooses one of the modes</translation>
    </message>
    <message>
        <source>&amp;Экзамен</source>
        <translation>&amp;Exam</translation>
    </message>
    <message>
        <source>&amp;Конструктор</source>
        <translation>&amp;Constructor</translation>
    </message>
    <message>
        <source>&amp;Поиск</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>вызов алфавитного указателя</source>
        <translation>Opens the alphabetical index</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>сведения об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Добавить &amp;изгиб</source>
        <translation>Add &amp;Bend</translation>
    </message>
    <message>
        <source>Удалить изгиб</source>
        <translation>Remove Bend</translation>
    </message>
    <message>
        <source>Отменить последнее действие</source>
        <translation>Undo Last Action</translation>
    </message>
    <message>
        <source>Отменить все изменения элемента</source>
        <translation>Undo All Changes of Element</translation>
    </message>
    <message>
        <source>Свойства элемента</source>
        <translation>Element Properties</translation>
    </message>
    <message>
        <source>Добавить линию</source>
        <translation>Add Line</translation>
    </message>
    <message>
        <source>Добавить точку</source>
        <translation>Add Point</translation>
    </message>
    <message>
        <source>Добавить линию разметки</source>
        <translation>Add Marking Line</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Имя диаграммы</source>
        <translation>Rename Diagram</translation>
    </message>
    <message>
        <source>(диаграмма не была сохранена в файл)</source>
        <translation>(the diagram has not been saved to a file)</translation>
    </message>
    <message>
        <source>(выбрана линия разметки)</source>
        <translation>(a marking line is selected)</translation>
    </message>
    <message>
        <source>(выбрана точка)</source>
        <translation>(a point is selected)</translation>
    </message>
    <message>
        <source>Извините. Диаграмма не готова. Для проверки своих знаний откройте правильную диаграмму.</source>
        <translation>Sorry, the diagram is not ready. To test your knowledge, open a correct diagram.</translation>
    </message>
    <message>
        <source>Заполнить областей: %1</source>
        <translation>Regions to fill: %1</translation>
    </message>
    <message>
        <source>Кривых: %1 верно %2 мимо %3</source>
        <translation>Curves: %1 right %2 missed %3</translation>
    </message>
    <message>
        <source>Фаз: %1 верно %2 неверно %3</source>
        <translation>Phases: %1 right %2 wrong %3</translation>
    </message>
    <message>
        <source>Оценка: </source>
        <translation>Mark: </translation>
    </message>
    <message>
        <source>Сначала выберите кривую или состав: клавишей Tab перейдите к ним и нажмите пробел или Enter.</source>
        <translation>First choose a curve or a composition: go to it with the Tab key and press Space or Enter.</translation>
    </message>
    <message>
        <source>На линию или точку диаграммы класть нельзя, выберите место внутри области. </source>
        <translation>Nothing can be placed on a line or a point of the diagram: choose a place inside a region. </translation>
    </message>
    <message>
        <source>Экзамен с вопросами о сплавах</source>
        <translation>Exam with questions on alloys</translation>
    </message>
    <message>
        <source>экзамен спрашивает об отмеченных на диаграмме сплавах: кривую охлаждения, фазы и их доли</source>
        <translation>The exam asks about alloys marked on the diagram: the cooling curve, the phases and their shares</translation>
    </message>
    <message>
        <source>Допуск долей фаз, %</source>
        <translation>Phase share tolerance, %</translation>
    </message>
    <message>
        <source>насколько ответ о доле фазы может отличаться от верного</source>
        <translation>How far an answer on a phase share may differ from the right one</translation>
    </message>
    <message>
        <source>Кривая охлаждения:</source>
        <translation>Cooling curve:</translation>
    </message>
    <message>
        <source>Фазы:</source>
        <translation>Phases:</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Экзамен: ответьте на вопросы о сплаве, отмеченном крестом.</source>
        <translation>Exam: answer the questions on the alloy marked with a cross.</translation>
    </message>
    <message>
        <source>Сплав %1 из %2: выберите кривую охлаждения, назовите фазы и их доли</source>
        <translation>Alloy %1 of %2: choose the cooling curve, name the phases and their shares</translation>
    </message>
    <message>
        <source>Сплав %1 из %2: доли фаз по правилу отрезков</source>
        <translation>Alloy %1 of %2: the phase shares by the lever rule</translation>
    </message>
    <message>
        <source>Доля «%1»:</source>
        <translation>Share of &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Результаты экзаменов…</source>
        <translation>Exam Results…</translation>
    </message>
    <message>
        <source>показывает результаты экзаменов, сохранённые в папке результатов</source>
        <translation>Shows the exam results kept in the results folder</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>разворачивает окно на весь экран; F11 возвращает его</source>
        <translation>Shows the window on the whole screen; F11 brings it back</translation>
    </message>
    <message>
        <source>Микроструктура</source>
        <translation>Microstructure</translation>
    </message>
    <message>
        <source>показывает микроструктуру сплава, на котором отпущена кнопка мыши</source>
        <translation>Shows the microstructure of the alloy where the mouse button was released</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>язык надписей программы; меняется сразу</source>
        <translation>The language of the program&apos;s texts; changes at once</translation>
    </message>
    <message>
        <source>Имя элемента над курсором</source>
        <translation>Element under cursor</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Фонт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Не удалось записать выбор языка в файл настроек: при следующем запуске язык будет прежним.</source>
        <translation>The language choice could not be written to the settings file: the next start will use the previous language.</translation>
    </message>
    <message>
        <source>файлы диаграмм|*.kri</source>
        <translation>diagram files|*.kri</translation>
    </message>
    <message>
        <source>Не удалось открыть файл диаграммы %1</source>
        <translation>Could not open the diagram file %1</translation>
    </message>
    <message>
        <source>Режим тестирования. Для проверки кривой охлаждения и состава сплава нажмите левую кнопку мыши на нужной точке диаграммы.</source>
        <translation>Test mode. To check the cooling curve and the composition of an alloy, press the left mouse button on its point of the diagram.</translation>
    </message>
    <message>
        <source>Режим конструирования диаграмм. Пользуйтесь подсказками и встроенной справкой.</source>
        <translation>Diagram construction mode. Use the hints and the built-in help.</translation>
    </message>
    <message>
        <source>Чтобы проверить себя, нажмите кнопку   [&gt;]   и следите за подсказками.</source>
        <translation>To test yourself, press the   [&gt;]   button and follow the hints.</translation>
    </message>
    <message>
        <source>Экзамен. Надо брать кривые и составы с помощью левой кнопки мыши и бросать их на диаграмму.</source>
        <translation>Exam. Take the curves and compositions with the left mouse button and drop them onto the diagram.</translation>
    </message>
    <message>
        <source>Подождите несколько секунд: идёт загрузка и подготовка диаграммы...</source>
        <translation>Please wait a few seconds: the diagram is being loaded and prepared...</translation>
    </message>
    <message>
        <source>(элемент не выбран)</source>
        <translation>(no element selected)</translation>
    </message>
    <message>
        <source>состав «%1»</source>
        <translation>composition &quot;%1&quot;</translation>
    </message>
    <message>
        <source>кривая «прямая»</source>
        <translation>curve &quot;straight&quot;</translation>
    </message>
    <message>
        <source>кривая «выгнутая»</source>
        <translation>curve &quot;convex&quot;</translation>
    </message>
    <message>
        <source>кривая «вогнутая»</source>
        <translation>curve &quot;concave&quot;</translation>
    </message>
    <message>
        <source>кривая «горизонтальная»</source>
        <translation>curve &quot;horizontal&quot;</translation>
    </message>
    <message>
        <source>Выбрано: %1; щёлкните по диаграмме или нажмите на ней Enter. Esc — отмена.</source>
        <translation>Chosen: %1; click the diagram or press Enter on it. Esc cancels.</translation>
    </message>
    <message>
        <source>— выберите —</source>
        <translation>— choose —</translation>
    </message>
    <message>
        <source>прямая</source>
        <translation>straight</translation>
    </message>
    <message>
        <source>выпуклая</source>
        <translation>convex</translation>
    </message>
    <message>
        <source>горизонтальная</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>вогнутая</source>
        <translation>concave</translation>
    </message>
</context>
<context>
    <name>eg::TMainForm</name>
    <message>
        <source>Добавить линию</source>
        <translation>Add Line</translation>
    </message>
    <message>
        <source>Добавить точку</source>
        <translation>Add Point</translation>
    </message>
    <message>
        <source>Добавить линию разметки</source>
        <translation>Add Marking Line</translation>
    </message>
    <message>
        <source>Настроить свойства линии разметки</source>
        <translation>Marking Line Properties</translation>
    </message>
    <message>
        <source>Настроить свойства линии</source>
        <translation>Line Properties</translation>
    </message>
    <message>
        <source>Настроить свойства точки</source>
        <translation>Point Properties</translation>
    </message>
    <message>
        <source>Удалить активный элемент? Удаление можно отменить командой «Отменить» (Ctrl+Z).</source>
        <translation>Delete the active element? You can undo the deletion with the Undo command (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Для добавления и удаления элементов используйте кнопки быстрого доступа или правую кнопку мыши. Для активации произвольного элемента также используйте правую кнопку мыши.</source>
        <translation>To add or delete elements, use the quick access buttons or the right mouse button. To activate any element, use the right mouse button too.</translation>
    </message>
    <message>
        <source>Для активации нужна мышь. Левая кнопка активирует элемент, а правая дополнительно позволит его настроить.</source>
        <translation>Activation needs the mouse. The left button activates the element; the right one also lets you set it up.</translation>
    </message>
    <message>
        <source>Чтобы передвинуть точку, нажмите на ней левую кнопку мыши и тащите точку, удерживая кнопку нажатой. Для настройки элемента используйте правую кнопку мыши.</source>
        <translation>To move a point, press the left mouse button on it and drag the point while holding the button down. To set up the element, use the right mouse button.</translation>
    </message>
    <message>
        <source>Точку можно перемещать. Тяните её, не отпуская левую кнопку, пока диаграмма не примет нужный вид.</source>
        <translation>The point can be moved. Drag it without releasing the left button until the diagram looks right.</translation>
    </message>
    <message>
        <source>Файл %1 не найден. Он убран из списка последних файлов.</source>
        <translation>File %1 was not found. It has been removed from the list of recent files.</translation>
    </message>
    <message>
        <source>&amp;Проверить диаграмму</source>
        <translation>&amp;Check Diagram</translation>
    </message>
    <message>
        <source>ищет в диаграмме ошибки, которые увидят ученики</source>
        <translation>Finds the mistakes in the diagram that students would see</translation>
    </message>
    <message>
        <source>В диаграмме найдены ошибки (%1). Показать их?</source>
        <translation>Mistakes were found in the diagram (%1). Show them?</translation>
    </message>
    <message>
        <source>Элемент можно выбрать в конструкторе, когда экзамен закончен.</source>
        <translation>The element can be chosen in the Constructor once the exam is over.</translation>
    </message>
    <message>
        <source>Этого элемента в диаграмме уже нет. Проверьте диаграмму снова.</source>
        <translation>This element is no longer in the diagram. Please check the diagram again.</translation>
    </message>
    <message>
        <source>Не удаётся сохранить файл диаграммы</source>
        <translation>The diagram file cannot be saved</translation>
    </message>
    <message>
        <source>Экспорт рисунка…</source>
        <translation>Export Picture…</translation>
    </message>
    <message>
        <source>сохраняет диаграмму и кривую охлаждения в файл PNG, SVG или PDF</source>
        <translation>Saves the diagram and the cooling curve to a PNG, SVG or PDF file</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>печатает диаграмму и кривую охлаждения</source>
        <translation>Prints the diagram and the cooling curve</translation>
    </message>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>показывает страницу так, как она будет напечатана</source>
        <translation>Shows the page as it will be printed</translation>
    </message>
    <message>
        <source>Рабочий лист…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>составляет рабочий лист со сплавами на диаграмме и ответы к нему (PDF)</source>
        <translation>Makes a worksheet with alloys on the diagram and its answer key (PDF)</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Кривая охлаждения ещё не построена: выберите сплав левой кнопкой мыши на диаграмме страницы &quot;Обучение&quot;</source>
        <translation>The cooling curve has not been drawn yet: choose an alloy with the left mouse button on the diagram of the &quot;Teaching&quot; page</translation>
    </message>
    <message>
        <source>Не удаётся напечатать рисунок</source>
        <translation>The picture cannot be printed</translation>
    </message>
    <message>
        <source>Дата: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>файлы диаграмм|*.kri</source>
        <translation>Diagram files|*.kri</translation>
    </message>
    <message>
        <source>Открытая сейчас диаграмма не сохранена. Сохранить её?</source>
        <translation>The open diagram has not been saved. Save it?</translation>
    </message>
    <message>
        <source>Файл «%1» прочитан не полностью</source>
        <translation>The file “%1” was not read completely</translation>
    </message>
    <message>
        <source> (не прочитано записей: %1)</source>
        <translation> (records not read: %1)</translation>
    </message>
    <message>
        <source>. Сохранение заменит его тем, что удалось прочитать. Заменить файл?</source>
        <translation>. Saving will replace it with what could be read. Replace the file?</translation>
    </message>
    <message>
        <source> «Нет» — сохранить под другим именем.</source>
        <translation> “No” saves it under another name.</translation>
    </message>
    <message>
        <source>Идёт экзамен. До окончания экзамена выход из приложения закрыт.</source>
        <translation>An exam is in progress. The program cannot be closed until the exam ends.</translation>
    </message>
    <message>
        <source>Eutectographics: подтвердите выход из приложения.</source>
        <translation>Eutectographics: please confirm that you want to exit.</translation>
    </message>
    <message>
        <source>повторяет действие, отменённое последним</source>
        <translation>Redoes the action undone last</translation>
    </message>
    <message>
        <source>&amp;Отменить: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Отменить: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Отменить последнее действие</source>
        <translation>Undo Last Action</translation>
    </message>
    <message>
        <source>&amp;Повторить: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Повторить: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Повторить отменённое действие</source>
        <translation>Redo Undone Action</translation>
    </message>
    <message>
        <source>Сохранённый пароль преподавателя повреждён, поэтому войти нельзя.
Чтобы сбросить пароль, закройте программу и удалите строку «%1=...» в разделе [%2] файла настроек
%3</source>
        <translation>The saved teacher password is damaged, so you cannot enter.
To reset the password, close the program and delete the line “%1=...” in the [%2] section of the settings file
%3</translation>
    </message>
    <message>
        <source>Пароль преподавателя…</source>
        <translation>Teacher Password…</translation>
    </message>
    <message>
        <source>пароль преподавателя</source>
        <translation>Teacher password</translation>
    </message>
    <message>
        <source>задаёт, меняет или снимает пароль, без которого студенты не войдут в конструктор, настройки и результаты экзаменов</source>
        <translation>Sets, changes or removes the password without which students cannot enter the Constructor, the settings and the exam results</translation>
    </message>
    <message>
        <source>Запереть паролем преподавателя</source>
        <translation>Lock with Teacher Password</translation>
    </message>
    <message>
        <source>снова закрывает конструктор, настройки и результаты экзаменов паролем</source>
        <translation>Locks the Constructor, the settings and the exam results with the password again</translation>
    </message>
    <message>
        <source>Неверный пароль.</source>
        <translation>Wrong password.</translation>
    </message>
    <message>
        <source>Не удалось записать пароль в файл настроек.</source>
        <translation>The password could not be written to the settings file.</translation>
    </message>
    <message>
        <source>Не удалось снять пароль: файл настроек не записан.</source>
        <translation>The password could not be removed: the settings file was not written.</translation>
    </message>
    <message>
        <source>изображения PNG и JPEG|*.png *.jpg *.jpeg</source>
        <translation>PNG and JPEG images|*.png *.jpg *.jpeg</translation>
    </message>
    <message>
        <source>Подложка…</source>
        <translation>Underlay…</translation>
    </message>
    <message>
        <source>изображение диаграммы под конструктором, чтобы её обвести</source>
        <translation>A picture of a diagram under the Constructor, to trace it</translation>
    </message>
    <message>
        <source>Убрать подложку</source>
        <translation>Remove Underlay</translation>
    </message>
    <message>
        <source>убрать изображение из-под конструктора</source>
        <translation>Removes the picture from under the Constructor</translation>
    </message>
    <message>
        <source>Подложка не загружена: %1</source>
        <translation>The underlay was not loaded: %1</translation>
    </message>
    <message>
        <source>Подложка: щёлкните первую опорную точку на подложке.</source>
        <translation>Underlay: click the first reference point on the underlay.</translation>
    </message>
    <message>
        <source>Подложка убрана.</source>
        <translation>The underlay has been removed.</translation>
    </message>
    <message>
        <source>Подложка: щёлкните вторую опорную точку на подложке.</source>
        <translation>Underlay: click the second reference point on the underlay.</translation>
    </message>
    <message>
        <source>Опорные точки должны различаться и концентрацией, и температурой. Щёлкните другую вторую опорную точку.</source>
        <translation>The reference points must differ in both concentration and temperature. Click another second reference point.</translation>
    </message>
    <message>
        <source>Подложка откалибрована: она следует за диаграммой.</source>
        <translation>The underlay is calibrated: it follows the diagram.</translation>
    </message>
    <message>
        <source>Не удалось записать файл подложки %1</source>
        <translation>The underlay file %1 could not be written</translation>
    </message>
    <message>
        <source>Файл подложки повреждён: подложки нет</source>
        <translation>The underlay file is damaged: no underlay</translation>
    </message>
    <message>
        <source>Изображение подложки должно лежать в папке диаграммы: подложки нет</source>
        <translation>The underlay picture must be in the diagram&apos;s folder: no underlay</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Опорная точка подложки</source>
        <translation>Underlay Reference Point</translation>
    </message>
    <message>
        <source>Концентрация, %:</source>
        <translation>Concentration, %:</translation>
    </message>
    <message>
        <source>Температура, °C:</source>
        <translation>Temperature, °C:</translation>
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
        <source>Концентрация — число %1</source>
        <translation>The concentration must be a number %1</translation>
    </message>
    <message>
        <source>Температура — число %1</source>
        <translation>The temperature must be a number %1</translation>
    </message>
</context>
<context>
    <name>eg::TTabSet</name>
    <message>
        <source>Обучение</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>Экзамен</source>
        <translation>Exam</translation>
    </message>
    <message>
        <source>Конструктор</source>
        <translation>Constructor</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
