// Stands for an instance that crashed: it takes the instance lock and ends
// without releasing it, as a killed process would.

#include <QCoreApplication>
#include <QLockFile>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  QLockFile lock(QString::fromLocal8Bit(argv[1]));
  if (!lock.tryLock(0)) return 1;
  std::_Exit(0);  // no destructor: the lock file stays behind
}
