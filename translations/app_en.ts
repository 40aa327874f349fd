<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Program</name>
    <message>
        <source>Использование: eutectographics [ФАЙЛ.kri]</source>
        <translation>Usage: eutectographics [FILE.kri]</translation>
    </message>
    <message>
        <source>Диаграммы состояния двойных сплавов: построение, обучение и экзамен.

Аргументы:
  ФАЙЛ.kri        файл диаграммы, который откроется вместо диаграммы по умолчанию

Параметры:
  -h, --help      показать эту справку и выйти
  -v, --version   показать версию программы и выйти
</source>
        <translation>Phase diagrams of binary alloys: building, teaching and exams.

Arguments:
  FILE.kri        a diagram file to open instead of the default diagram

Options:
  -h, --help      show this help and exit
  -v, --version   show the program&apos;s version and exit
</translation>
    </message>
    <message>
        <source>показать справку</source>
        <translation>show help</translation>
    </message>
    <message>
        <source>показать версию</source>
        <translation>show version</translation>
    </message>
    <message>
        <source>файл диаграммы</source>
        <translation>diagram file</translation>
    </message>
    <message>
        <source>неверный параметр в командной строке</source>
        <translation>invalid option on the command line</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>можно открыть только один файл диаграммы</source>
        <translation>only one diagram file can be opened</translation>
    </message>
    <message>
        <source>Неверное значение в файле настроек %1: %2</source>
        <translation>Invalid value in the settings file %1: %2</translation>
    </message>
    <message>
        <source>ФАЙЛ.kri</source>
        <translation>FILE.kri</translation>
    </message>
</context>
</TS>
