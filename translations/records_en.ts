<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>eg::ExamRecord</name>
    <message>
        <source>Не удаётся сохранить результат экзамена: папка результатов &quot;%1&quot; недоступна. Результат показан на экране, сообщите его преподавателю.</source>
        <translation>The exam result cannot be saved: the results folder &quot;%1&quot; is not available. The result is shown on the screen; please tell it to your teacher.</translation>
    </message>
    <message>
        <source>Не удаётся сохранить результат экзамена: нет права записи в папку &quot;%1&quot;. Результат показан на экране, сообщите его преподавателю.</source>
        <translation>The exam result cannot be saved: there is no permission to write to the folder &quot;%1&quot;. The result is shown on the screen; please tell it to your teacher.</translation>
    </message>
    <message>
        <source>Не удаётся сохранить результат экзамена в папку &quot;%1&quot;: запись не удалась (возможно, диск заполнен). Результат показан на экране, сообщите его преподавателю.</source>
        <translation>The exam result cannot be saved to the folder &quot;%1&quot;: writing failed (the disk may be full). The result is shown on the screen; please tell it to your teacher.</translation>
    </message>
</context>
<context>
    <name>eg::ResultsList</name>
    <message>
        <source>не читается: записан более новой версией программы</source>
        <translation>unreadable: written by a newer version of the program</translation>
    </message>
    <message>
        <source>не читается: это не запись экзамена</source>
        <translation>unreadable: not an exam record</translation>
    </message>
    <message>
        <source>не читается: файл повреждён</source>
        <translation>unreadable: the file is damaged</translation>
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
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Длительность</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Файл диаграммы</source>
        <translation>Diagram file</translation>
    </message>
    <message>
        <source>Областей</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>Кривых</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Кривых верно</source>
        <translation>Curves right</translation>
    </message>
    <message>
        <source>Фаз</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>Фаз верно</source>
        <translation>Phases right</translation>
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
        <source>Файл записи</source>
        <translation>Record file</translation>
    </message>
    <message>
        <source>не читается: нет доступа к файлу</source>
        <translation>unreadable: no access to the file</translation>
    </message>
    <message>
        <source>не читается</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>отказ</source>
        <translation>gave up</translation>
    </message>
</context>
</TS>
