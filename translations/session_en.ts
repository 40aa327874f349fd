<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>eg::Microstructure</name>
    <message>
        <source>L: жидкость, 100 %</source>
        <translation>L: liquid, 100 %</translation>
    </message>
    <message>
        <source>%1: зёрна, 100 %</source>
        <translation>%1: grains, 100 %</translation>
    </message>
    <message>
        <source>%1: кристаллы, %2</source>
        <translation>%1: crystals, %2</translation>
    </message>
    <message>
        <source>%1: жидкость, %2</source>
        <translation>%1: liquid, %2</translation>
    </message>
    <message>
        <source>%1: первичные кристаллы, %2</source>
        <translation>%1: primary crystals, %2</translation>
    </message>
    <message>
        <source>эвтектика %1: %2</source>
        <translation>eutectic %1: %2</translation>
    </message>
</context>
<context>
    <name>eg::Render</name>
    <message>
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <source>Вещества: %1 и %2</source>
        <translation>Substances: %1 and %2</translation>
    </message>
</context>
<context>
    <name>eg::TExamSession</name>
    <message>
        <source>Вам нужна дополнительная подготовка.</source>
        <translation>You need more preparation.</translation>
    </message>
    <message>
        <source>Желательно повторить материал.</source>
        <translation>You should revise the material.</translation>
    </message>
    <message>
        <source>После повторения пройденного можете переходить к изучению более сложных диаграмм.</source>
        <translation>After revising the material covered, you can move on to more complex diagrams.</translation>
    </message>
    <message>
        <source>Вы можете переходить к изучению более сложных диаграмм.</source>
        <translation>You can move on to more complex diagrams.</translation>
    </message>
    <message>
        <source>Вы отказались от экзамена. Попробуйте повторить материал и начать экзамен снова.</source>
        <translation>You gave up the exam. Please revise the material and start the exam again.</translation>
    </message>
    <message>
        <source>Экзамен окончен. Ваш результат:  %1.  %2</source>
        <translation>The exam is over. Your result:  %1.  %2</translation>
    </message>
</context>
<context>
    <name>eg::Worksheet</name>
    <message>
        <source>Рабочий лист</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Фамилия, имя: ______________________________   Дата: __________</source>
        <translation>Name: ______________________________   Date: __________</translation>
    </message>
    <message>
        <source>Задания</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Для каждого сплава, отмеченного на диаграмме, при отмеченной температуре: 1) назовите фазы; 2) начертите кривую охлаждения сплава; 3) определите доли фаз и их составы.</source>
        <translation>For each alloy marked on the diagram, at the marked temperature: 1) name the phases; 2) draw the cooling curve of the alloy; 3) find the shares of the phases and their compositions.</translation>
    </message>
    <message>
        <source>Сплав %1:  %2</source>
        <translation>Alloy %1:  %2</translation>
    </message>
    <message>
        <source>1) Фазы: ____________________________________________</source>
        <translation>1) Phases: ____________________________________________</translation>
    </message>
    <message>
        <source>2) Кривая охлаждения:</source>
        <translation>2) Cooling curve:</translation>
    </message>
    <message>
        <source>3) Доли фаз: _________________________________________</source>
        <translation>3) Phase shares: _____________________________________</translation>
    </message>
    <message>
        <source>    Составы фаз: _____________________________________</source>
        <translation>    Phase compositions: ______________________________</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>1) Фазы (область): %1</source>
        <translation>1) Phases (region): %1</translation>
    </message>
    <message>
        <source>3) Доли фаз: %1</source>
        <translation>3) Phase shares: %1</translation>
    </message>
    <message>
        <source>    Составы фаз: %1</source>
        <translation>    Phase compositions: %1</translation>
    </message>
    <message>
        <source>однофазная область: состав фазы равен составу сплава</source>
        <translation>single-phase region: the phase has the composition of the alloy</translation>
    </message>
    <message>
        <source>Диаграмма: %1</source>
        <translation>Diagram: %1</translation>
    </message>
    <message>
        <source>(без имени)</source>
        <translation>(unnamed)</translation>
    </message>
    <message>
        <source>Вещества: %1 и %2</source>
        <translation>Substances: %1 and %2</translation>
    </message>
    <message>
        <source>Вариант (число для повторения листа): %1</source>
        <translation>Variant (the number that repeats the sheet): %1</translation>
    </message>
    <message>
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <source>Рабочий лист: </source>
        <translation>Worksheet: </translation>
    </message>
</context>
</TS>
