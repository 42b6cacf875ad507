#pragma once
// What every start of the program sets up once the application object exists:
// names, version, the classic style and the carried faces.
#include <QString>

namespace quorvane {

// The style the toolkit's -style option names (-style NAME, -style=NAME, with
// one dash or two; the last one counts), or an empty string. Read before the
// application object exists: it takes its options out of argv.
QString styleFromCommandLine(int argc, const char* const* argv);

// commandLineStyle: a style the user asked for; when the toolkit has it, it
// replaces the classic style (the toolkit applies it itself).
void setUpApplication(const QString& commandLineStyle = QString());

}  // namespace quorvane
