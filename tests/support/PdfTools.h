#pragma once
// Reads PDF files with poppler's tools (pdfinfo, pdftotext; scripts/bootstrap.sh installs
// poppler-utils). A missing tool fails the test that needs it, with the package to install:
// the PDF checks are never skipped.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>

namespace eg::test {

struct TPdfInfo {
  int Pages = 0;
  // In points, as pdfinfo reports the first page.
  double Width = 0;
  double Height = 0;
};

// The tool's standard output; nullopt (and a failure) when it is missing or fails.
inline std::optional<QString> RunPdfTool(const QString& tool, const QStringList& args) {
  const QString path = QStandardPaths::findExecutable(tool);
  if (path.isEmpty()) {
    ADD_FAILURE() << tool.toStdString() << " not found: install poppler-utils (scripts/bootstrap.sh)";
    return std::nullopt;
  }
  QProcess p;
  p.start(path, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed on " << args.join(' ').toStdString() << ": "
                  << p.readAllStandardError().toStdString();
    return std::nullopt;
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

inline std::optional<TPdfInfo> PdfInfo(const QString& file) {
  const std::optional<QString> out = RunPdfTool(QStringLiteral("pdfinfo"), {file});
  if (!out) return std::nullopt;
  TPdfInfo info;
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*out);
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(*out);
  if (!pages.hasMatch() || !size.hasMatch()) {
    ADD_FAILURE() << "pdfinfo told no pages or size: " << out->toStdString();
    return std::nullopt;
  }
  info.Pages = pages.captured(1).toInt();
  info.Width = size.captured(1).toDouble();
  info.Height = size.captured(2).toDouble();
  return info;
}

// The text of the file, in reading order per page, pages separated by form feeds.
inline QString PdfText(const QString& file) {
  return RunPdfTool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")})
      .value_or(QString());
}

}  // namespace eg::test
