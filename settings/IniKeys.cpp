/*
 * Looks up integer settings by table entry and brings them within range. Both the start-up check
 * and the later reads go through one helper that switches the INI section, parses the stored text
 * and turns a conversion error into an empty result. The check reports that result as an error,
 * while a read falls back to the default.
 */
#include "settings/IniKeys.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>

#include "settings/IniEx.h"

namespace eg {

namespace {

// The size must match the entries: a larger one leaves null pointers that CheckIniSettings would
// dereference.
const std::array<const TIniIntKey*, 23> gKeys = {
    &ini::ElementsUndoMaxCount,
    &ini::ActiveColor,
    &ini::InactiveColor,
    &ini::MarkerColor,
    &ini::ConvexityCoolingCurveColor,
    &ini::ConcaveCoolingCurveColor,
    &ini::StraightCoolingCurveColor,
    &ini::HorizontalCoolingCurveColor,
    &ini::MarkerSize,
    &ini::LineThick,
    &ini::PointVisibleSize,
    &ini::InterpolationStepInPixels,
    &ini::CanvasFontColor,
    &ini::CanvasFontSize,
    &ini::CanvasFontStyle,
    &ini::CanvasFontCharset,
    &ini::PointSizeInPercents,
    &ini::QuantityOfCCSegments,
    &ini::CCPlateausByLeverRule,
    &ini::AskStudentName,
    &ini::ExamVariant,
    &ini::ShareTolerance,
    &ini::QuizAlloysPerRegion,
};

// The stored integer, or nothing (with the stored text) when it is none.
std::optional<int> Stored(const TIniIntKey& key, QString* text = nullptr) {
  // Restores the caller's section on every exit, exceptions included.
  TIniSectionGuard guard;
  SetIniSection(QLatin1String(key.Section));
  try {
    return ReadIniInteger(QLatin1String(key.Key), key.Default);
  } catch (const EConvertError&) {
    // Only a key present in the file gets here, since a missing one yields its default, which
    // parses.
    if (text) *text = ReadIniString(QLatin1String(key.Key), QString());
    return std::nullopt;
  }
}

}  // namespace

std::span<const TIniIntKey* const> IniIntKeys() { return gKeys; }

// For MarkerSize, a stored 25 gives 10 and "abc" gives 4.
int ReadIniSetting(const TIniIntKey& key) { return std::clamp(Stored(key).value_or(key.Default), key.Min, key.Max); }

QString BadIniValueText(const TIniIntKey& key, const QString& stored) {
  //: %1 the key, %2 its section, %3 the stored text
  return QCoreApplication::translate("eg::IniKeys", "ключ %1 в разделе [%2] хранит «%3», а не целое число")
      .arg(QLatin1String(key.Key), QLatin1String(key.Section), stored);
}

void CheckIniSettings() {
  for (const TIniIntKey* key : gKeys) {
    QString text;
    // An out-of-range integer passes, as reads clamp it.
    if (!Stored(*key, &text)) throw EConvertError(BadIniValueText(*key, text).toStdString());
  }
}

}  // namespace eg
