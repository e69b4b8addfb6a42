// Quits the application once a widget of `fenster` has been painted for the first time, and
// prints the process's peak resident memory in kB to stdout when asked.
#pragma once

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace bench {

class NachErstemBild : public QObject {
 public:
  explicit NachErstemBild(QWidget* fenster) : fenster_(fenster) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override {
    if (!fertig_ && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(objekt);
      if (widget && widget->window() == fenster_) {
        fertig_ = true;
        // After this paint cycle (and its flush to the screen), not inside it.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
      }
    }
    return false;
  }

 private:
  QWidget* fenster_;
  bool fertig_ = false;
};

inline void NachErstemBildBeenden(QWidget* fenster) {
  qApp->installEventFilter(new NachErstemBild(fenster));
}

inline void SpitzenspeicherAusgeben() {
  rusage nutzung{};
  getrusage(RUSAGE_SELF, &nutzung);
  std::printf("maxrss_kb %ld\n", nutzung.ru_maxrss);
}

}  // namespace bench
