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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить линию разметки</source>
        <translation type="unfinished"></translation>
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
</TS>
