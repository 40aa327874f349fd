<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>eg::Egtool</name>
    <message>
        <source>Использование:
  egtool info FILE.kri
  egtool check FILE.kri
  egtool probe FILE.kri X Y [--diagram WxH]
  egtool curve FILE.kri QX QY [--diagram WxH] [--curve WxH]
  egtool render FILE.kri OUT.png|OUT.svg|OUT.pdf [--size WxH]
  egtool render-curve FILE.kri QX QY OUT.png|OUT.svg|OUT.pdf [--diagram WxH] [--curve WxH]
  egtool worksheet FILE.kri OUT.pdf [--alloys N] [--seed S] [--size WxH]
  egtool results FOLDER [--csv OUT.csv]
Параметры (любой команды):
  --settings FILE  рисовать с настройками файла FILE (по умолчанию: встроенные значения)
X и Y: единицы диаграммы (0..100000); QX и QY: пиксели рисунка диаграммы.
Файл .svg или .pdf рисуется векторами, с осями; файл с любым другим именем записывается
как рисунок PNG.
worksheet: N сплавов (1..20, по умолчанию по одному в каждой области); одно и то же число S
(0..4294967295) даёт тот же лист; печатает число и сплавы с ответами в JSON.
results перечисляет записи экзаменов из FOLDER (и нечитаемые файлы), по одной в строке,
через табуляцию; --csv также записывает их в CSV для электронной таблицы (UTF-8 с BOM,
&quot;;&quot; между полями).
Размеры рисунков по умолчанию: 377x417 (диаграмма) и 201x417 (кривая).
Код завершения: 0 готово, 1 неверный вызов, 2 файл (диаграмму, рисунок, настройки) не удалось
прочитать или записать, 3 диаграмму нельзя вычислить в этой точке (линию не удаётся
интерполировать), 4 check нашёл ошибки в диаграмме, 5 не хватило памяти.
</source>
        <translation>Usage:
  egtool info FILE.kri
  egtool check FILE.kri
  egtool probe FILE.kri X Y [--diagram WxH]
  egtool curve FILE.kri QX QY [--diagram WxH] [--curve WxH]
  egtool render FILE.kri OUT.png|OUT.svg|OUT.pdf [--size WxH]
  egtool render-curve FILE.kri QX QY OUT.png|OUT.svg|OUT.pdf [--diagram WxH] [--curve WxH]
  egtool worksheet FILE.kri OUT.pdf [--alloys N] [--seed S] [--size WxH]
  egtool results FOLDER [--csv OUT.csv]
Options (every command):
  --settings FILE  draw with the settings of FILE (default: built-in defaults)
X and Y are diagram units (0..100000); QX and QY are pixels of the diagram picture.
A .svg or .pdf is drawn as vectors with the axes; any other name is written as the PNG picture.
worksheet: N alloys (1..20, default one in each region); the same seed S (0..4294967295) gives
the same sheet; it prints the seed and the alloys with their answers as JSON.
results lists the exam records of FOLDER (unreadable files included) one a line, tab-separated;
--csv also writes them as CSV for a spreadsheet (UTF-8 with BOM, &quot;;&quot; between fields).
Picture sizes default to 377x417 (diagram) and 201x417 (curve).
Exit status: 0 done, 1 wrong usage, 2 a file (the diagram, a picture, the settings) could not be
read or written, 3 the diagram could not be evaluated there (a line the program cannot
interpolate), 4 check found problems in the diagram, 5 memory ran out.
</translation>
    </message>
    <message>
        <source>не удаётся записать %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>%1: ожидается ШИРИНАxВЫСОТА, каждое от 1 до 10000, а не &quot;%2&quot;</source>
        <translation>%1 expects WIDTHxHEIGHT, each 1..10000, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 должно быть целым числом, а не &quot;%2&quot;</source>
        <translation>%1 must be an integer, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: нужно значение</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--alloys: ожидается число от 1 до 20</source>
        <translation>--alloys expects 1..20</translation>
    </message>
    <message>
        <source>--seed: ожидается число от 0 до 4294967295, а не &quot;%1&quot;</source>
        <translation>--seed expects 0..4294967295, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>неверное число аргументов команды %1</source>
        <translation>wrong number of arguments for %1</translation>
    </message>
    <message>
        <source>параметр, которого команда %1 не принимает</source>
        <translation>an option that %1 does not take</translation>
    </message>
    <message>
        <source>неизвестная команда &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>не удаётся прочитать папку %1</source>
        <translation>cannot read the folder %1</translation>
    </message>
    <message>
        <source>нет файла настроек %1</source>
        <translation>no settings file %1</translation>
    </message>
    <message>
        <source>X и Y команды probe: единицы диаграммы, от 0 до 100000</source>
        <translation>X and Y of a probe are diagram units, 0..100000</translation>
    </message>
    <message>
        <source>рабочий лист записывается в файл .pdf</source>
        <translation>a worksheet is written as a .pdf</translation>
    </message>
    <message>
        <source>не указано имя файла</source>
        <translation>no file name</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>out of memory</translation>
    </message>
</context>
</TS>
