<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TMainForm</name>
    <message>
        <source>Eutectographics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>используйте левую и правую кнопки мыши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>левая кнопка покажет кривую охлаждения и состав, правая проиндицирует диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>используйте левую и правую кнопки мыши|левая кнопка покажет кривую охлаждения и состав, правая проиндицирует диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кривая охлаждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>горизонтальная черта покажет температуру, отмеченную крестом на диаграмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кривая охлаждения|горизонтальная черта покажет температуру, отмеченную крестом на диаграмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фазовый состав области</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>черта или крест отметят область, показанную крестом на диаграмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фазовый состав области|черта или крест отметят область, показанную крестом на диаграмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верхний предел температуры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нижний предел температуры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>элементы, образующие диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нарисовать диаграмму заново</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бросать сюда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для прохождения экзамена сюда надо бросать элементы, показанные правее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бросать сюда|для прохождения экзамена сюда надо бросать элементы, показанные правее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>эти элементы надо перетаскивать на диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Легенда:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>эти значки появятся на диаграмме там, где был брошен элемент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кривая совпадает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кривая отличается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>состав совпадает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>состав отличается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ориентируйтесь на встроенную подсказку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начать экзамен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>проинструктировать студента и начать экзамен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начать экзамен|проинструктировать студента и начать экзамен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стоп!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>остановить экзамен и поставить оценку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стоп!|остановить экзамен и поставить оценку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вызов справки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>справка|вызов справки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить областей: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>здесь показана цель экзамена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаз: 0 верно 0 неверно 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>здесь показан текущий результат экзамена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривых: 0 верно 0 мимо 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка: 0,00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>используйте левую/правую кнопки мыши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кривая охлаждения будет показана при тестировании</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>цвет под курсором</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>цвет под курсором мыши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>подсказка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оперативная подсказка, облегчает конструирование диаграмм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>подсказка|оперативная подсказка, облегчает конструирование диаграмм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>создать новую диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>закрывает текущую диаграмму и предлагает создать новую</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>создать новую диаграмму|закрывает текущую диаграмму и предлагает создать новую</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавить линию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавить точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавить линию разметки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свойства активного элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тест диаграммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменяет последнее действие над активным в данный момент элементом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменить|отменяет последнее действие над активным в данный момент элементом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменить всё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменяет все изменения активного в данный момент элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменить всё|отменяет все изменения активного в данный момент элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удалить элемент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаляет активный элемент - ОТМЕНИТЬ НЕВОЗМОЖНО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удалить элемент|удаляет активный элемент - ОТМЕНИТЬ НЕВОЗМОЖНО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>открыть диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>открывает ранее созданную диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>открыть диаграмму|открывает ранее созданную диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сохранить диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>копировать изображение в буфер обмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название диаграммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>здесь показаны свойства открытой диаграммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min / max концентрации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min / max температуры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вещества слева / справа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя активного элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>здесь показаны свойства активного элемента или элемента над курсором </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X / T первой точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X / T последней точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линия охлаждения под эл-том</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгнутая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вогнутая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>двухфазная область</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вещество под элементом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки цветовых параметров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет активного элемента диаграммы </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет неактивного элемента диаграммы </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет маркера </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет выгнутого сегмента линии охлаждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет вогнутого сегмента линии охлаждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет прямого сегмента линии охлаждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет горизонтального сегмента линии охлаждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки элементов диаграммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Абсолютный размер точки, *0.1% к диаграмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Элементов в сегменте линии охлаждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длительность площадок по правилу отрезков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки отображения элементов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина линии на диаграмме, пиксел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер точки на диаграмме, пиксел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер маркера, пиксел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг интерполяции при отрисовке линий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фонт для вывода состояний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системные установки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимальное количество отмен для элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диаграмма по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Измененения системных установок подействуют</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>только при следующем запуске программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результаты экзаменов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрашивать имя студента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка результатов экзаменов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>переключает режимы работы программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>экстренное сохранение диаграммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сохранить|экстренное сохранение диаграммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>операции с файлами и завершение приложения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>настройка диаграммы; копирование в буфер обмена Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вст&amp;авка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавление элементов диаграммы: точек, линий, линий разметки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С&amp;ервис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>настройка приложения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>переключает режим работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вызывает встроенную подсказку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Созд&amp;ать диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>закрывает открытую диаграмму и создаёт новую</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>открывает ранее сохранённую диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сохраняет диаграмму на диск, если она была изменена после открытия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Со&amp;хранить как...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сохраняет диаграмму в файл с произвольным именем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>закрывает приложение, сохранив изменения в диаграмме, если это необходимо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Свойства активного элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>редактирует активный элемент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation type="unfinished">&amp;Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменяет последнее действие над активным элементом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить вс&amp;ё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Alt+Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменяет все изменения активного элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Удалить элемент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаляет активный элемент; удаление можно отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>копирует диаграмму или кривую охлаждения в буфер обмена Windows как рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новая &amp;линия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавляет линию к диаграмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новая &amp;точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавляет точку к диаграмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новая линия раз&amp;метки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавляет линию разметки к диаграмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>позволяет настроить приложение для удобной работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Обучение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выбирает один из режимов работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Экзамен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Конструктор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вызов алфавитного указателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сведения об авторе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить &amp;изгиб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить изгиб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить последнее действие</source>
        <translation type="unfinished">Undo Last Action</translation>
    </message>
    <message>
        <source>Отменить все изменения элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свойства элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить линию</source>
        <translation type="unfinished">Add Line</translation>
    </message>
    <message>
        <source>Добавить точку</source>
        <translation type="unfinished">Add Point</translation>
    </message>
    <message>
        <source>Добавить линию разметки</source>
        <translation type="unfinished">Add Marking Line</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя диаграммы</source>
        <translation type="unfinished"></translation>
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
</TS>
