// Keeps the offscreen platform's warning about size hints out of the figures.
#pragma once

#include <QString>
#include <QtGlobal>

namespace glimwick::bench {

inline void QuietSizeHintWarnings() {
  static QtMessageHandler previous = nullptr;
  previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("does not support propagateSizeHints"))) return;
        previous(type, context, text);
      });
}

}  // namespace glimwick::bench
