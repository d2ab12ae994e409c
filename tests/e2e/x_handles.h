// Xlib's handles by their plain types, so code beside Qt and GoogleTest needs no Xlib macros.
#pragma once

struct _XDisplay;

namespace glimwick::e2e {

using XDisplay = ::_XDisplay;
using XWindow = unsigned long;  // an XID
inline constexpr XWindow kNoWindow = 0;

}  // namespace glimwick::e2e
