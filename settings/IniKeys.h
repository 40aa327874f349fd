#pragma once
// Every integer key of the settings file in one table: its section, its default and the values
// the program can use. The start checks the whole table before it loads any diagram; the
// program's readers then ask through ReadIniSetting, which never fails.

#include <QString>
#include <climits>
#include <span>

namespace eg {

struct TIniIntKey {
  const char* Section;
  const char* Key;
  int Default;
  // A stored value outside is used as the nearest end; the sizes are those of the settings
  // page's fields, the font's ends keep its pixel height (Size * 96 / 72) an int.
  int Min = INT_MIN;
  int Max = INT_MAX;
};

namespace ini {
inline constexpr TIniIntKey ElementsUndoMaxCount{"Settings", "ElementsUndoMaxCount", 128, 3, 256};
inline constexpr TIniIntKey ActiveColor{"Colors", "ActiveColor", 0x0000FF};
inline constexpr TIniIntKey InactiveColor{"Colors", "InactiveColor", 0x008000};
inline constexpr TIniIntKey MarkerColor{"Colors", "MarkerColor", 0};
inline constexpr TIniIntKey ConvexityCoolingCurveColor{"Colors", "ConvexityCoolingCurveColor", 0xFF0000};
inline constexpr TIniIntKey ConcaveCoolingCurveColor{"Colors", "ConcaveCoolingCurveColor", 0x008000};
inline constexpr TIniIntKey StraightCoolingCurveColor{"Colors", "StraightCoolingCurveColor", 0};
inline constexpr TIniIntKey HorizontalCoolingCurveColor{"Colors", "HorizontalCoolingCurveColor", 0x0000FF};
inline constexpr TIniIntKey MarkerSize{"Picture_parameters", "MarkerSize", 4, 1, 10};
inline constexpr TIniIntKey LineThick{"Picture_parameters", "LineThick", 3, 1, 10};
inline constexpr TIniIntKey PointVisibleSize{"Picture_parameters", "PointVisibleSize", 3, 1, 10};
inline constexpr TIniIntKey InterpolationStepInPixels{"Picture_parameters", "InterpolationStepInPixels", 1, 1, 32};
inline constexpr TIniIntKey CanvasFontColor{"Picture_parameters", "CanvasFontColor", 0};
// 1638 points is the largest size the Windows font dialog takes.
inline constexpr TIniIntKey CanvasFontSize{"Picture_parameters", "CanvasFontSize", 8, 1, 1638};
// A bit set whose other bits are ignored: no range.
inline constexpr TIniIntKey CanvasFontStyle{"Picture_parameters", "CanvasFontStyle", 0};
inline constexpr TIniIntKey CanvasFontCharset{"Picture_parameters", "CanvasFontCharset", 1, 0, 255};
inline constexpr TIniIntKey PointSizeInPercents{"Elements_and_Cooling_Curves", "PointSizeInPercents", 5, 1, 15};
inline constexpr TIniIntKey QuantityOfCCSegments{"Elements_and_Cooling_Curves", "QuantityOfCCSegments", 10, 5, 50};
// 1: the plateaus of a cooling curve last by the lever rule, the other segments by their drop.
inline constexpr TIniIntKey CCPlateausByLeverRule{"Elements_and_Cooling_Curves", "CCPlateausByLeverRule", 0, 0, 1};
// 1: the exam's start button asks for the student's name and group first.
inline constexpr TIniIntKey AskStudentName{"Exam_Records", "AskStudentName", 1, 0, 1};
// 1: the exam's start button runs the questions about alloys instead of the dragging.
inline constexpr TIniIntKey ExamVariant{"Exam_Records", "ExamVariant", 0, 0, 1};
// How far (percent) an answered share of a phase may lie from the program's and be right.
inline constexpr TIniIntKey ShareTolerance{"Exam_Records", "ShareTolerance", 3, 0, 50};
// The alloys the questions ask about in each region.
inline constexpr TIniIntKey QuizAlloysPerRegion{"Exam_Records", "QuizAlloysPerRegion", 2, 1, 5};
}  // namespace ini

// The whole table, in the order of the settings file's sections.
std::span<const TIniIntKey* const> IniIntKeys();

// The stored value of key moved into its range; the default when the file has no integer
// there (the start has told about it already). The current section stays as it was.
int ReadIniSetting(const TIniIntKey& key);

// The message for a stored text that is no integer, naming the key and the value, in the
// interface language (the text reaches a message box).
QString BadIniValueText(const TIniIntKey& key, const QString& stored);

// Reads every key of the table and throws EConvertError (its text from BadIniValueText) for
// the first one that holds no integer.
void CheckIniSettings();

}  // namespace eg
