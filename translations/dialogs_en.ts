<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eutectographics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учебная программа о диаграммах состояния двойных сплавов: построение диаграмм, кривые охлаждения, правило рычага и экзамен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://ru.wikipedia.org/wiki/Эвтектика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для учителей и студентов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>благодарности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Благодарности: библиотеке Qt и шрифтам DejaVu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://www.qt.io</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://dejavu-fonts.github.io</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBoxExForm</name>
    <message>
        <source>Внимание!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подробности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCopyForm</name>
    <message>
        <source>Копировать в буфер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать &amp;диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать кривую &amp;охлаждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExamHelpForm</name>
    <message>
        <source>Прочтите перед экзаменом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewDiagrForm</name>
    <message>
        <source>Создать новую диаграмму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя диаграммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вещество слева</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вещество справа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимальная концентрация вещества А, Х</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимальная концентрация вещества А, Х</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижний предел температуры, Т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхний предел температуры, Т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewLineForm</name>
    <message>
        <source>Добавить линию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая охлаждения под линией</source>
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
        <source>Две фазы под линией</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линия солидус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало линии, координата Х</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало линии, координата Т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец линии, координата X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец линии, координата T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вещество под линией</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл - изображение сплава</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewMarkLineForm</name>
    <message>
        <source>Добавить линию разметки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало линии, координата Х</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало линии, координата Т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец линии, координата X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец линии, координата T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewPointForm</name>
    <message>
        <source>Добавить точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая охлаждения под точкой</source>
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
        <source>Две фазы под точкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точка солидус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Х новой точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Т новой точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вещество под точкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл - изображение сплава</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRenameDiagramForm</name>
    <message>
        <source>Новое имя диаграммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
