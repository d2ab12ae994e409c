// What the application needs before its first window: its name, its version and the fonts.
#pragma once

namespace glimwick {

void SetUpApplication();

}  // namespace glimwick
