// Linked into the start-up benchmark's programs, and only there: when the first window has been
// painted, prints "first-frame NANOSECONDS" (CLOCK_MONOTONIC) on standard output and quits, so
// that the driver can time the start-up and read the peak memory of a finished process.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

class TFirstFrame : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *object, QEvent *event) override {
    if (!seen_ && event->type() == QEvent::Paint && object->isWidgetType()) {
      seen_ = true;
      // The window's widgets are painted and the frame is flushed within the update that
      // delivers this event; the zero timer fires once it has returned.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

private:
  bool seen_ = false;
};

void InstallFirstFrameWatch() {
  QCoreApplication *app = QCoreApplication::instance();
  app->installEventFilter(new TFirstFrame(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameWatch)
