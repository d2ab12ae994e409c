// Keeps the offscreen platform's warning about size hints, which it has no use for, out of what
// the tests and the benchmarks print.
#pragma once

#include <QString>
#include <QtGlobal>

namespace glimwick::testing {

inline void QuietSizeHintWarnings() {
  // Installed on the first call only: installed again, the filter would hand every other message
  // on to itself and call itself until the stack ran out.
  static const QtMessageHandler passOn = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("does not support propagateSizeHints"))) return;
        passOn(type, context, text);
      });
}

}  // namespace glimwick::testing

// The benchmarks call it from their own namespace.
namespace glimwick::bench {
using testing::QuietSizeHintWarnings;
}  // namespace glimwick::bench
