#pragma once
// What every start of the program sets up once the application object exists:
// names, version, the classic style and the carried faces.
namespace quorvane {

void setUpApplication();

}  // namespace quorvane
