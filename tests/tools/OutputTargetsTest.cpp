// Where a picture may be sent, through the real executable: devices, FIFOs and standard output
// are written as they are and stay what they were; a regular file is replaced whole or not at
// all; a refusal is one line that gives the system's reason; the format follows the extension.
// Every row runs for both commands that save a picture.
#include "CliProcess.h"
#include "SweepPicture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const QStringList PictureCommands{"render", "sweep"};

QStringList Arguments(const QString &command, const QString &output)
{
    // Only render is given a direction. The output may be absolute or relative; a relative one is
    // meant to land in the folder the command runs in.
    if (command == "render")
        return {command, "--direction", "270", "--height", "30", "--output", output};
    return {command, "--height", "30", "--output", output};
}

QSize PictureSize(const QString &command)
{
    return command == "render" ? QSize(845, 639) : QSize(SweepLayout::Width, SweepLayout::Height);
}

// What stands at a path, to tell that a device or a FIFO is still the same one afterwards.
struct Node
{
    // Only the file type bits go in here, not the permissions. device is the filesystem that holds
    // the node, while represents is the device the node stands for, which means something only for
    // device nodes.
    mode_t type = 0;
    dev_t device = 0;
    ino_t inode = 0;
    dev_t represents = 0;
    // Comparing all four members is what exposes a replacement: a new file moved over the old path
    // has the same name but another inode.
    bool operator==(const Node &) const = default;
};

// Gives nothing when stat fails for whatever reason. An absent node differs from a present one, so
// comparing two results also catches a node that was deleted. stat follows symbolic links, so a
// link is judged by its target.
std::optional<Node> NodeAt(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Node{status.st_mode & S_IFMT, status.st_dev, status.st_ino, status.st_rdev};
}

// Runs the command while this process reads fifo, and returns what came through it.
QByteArray RunReadingFifo(const QStringList &arguments, const QString &folder, const QString &fifo,
                          CliRun &run)
{
    // Opened before the command starts, so the writer finds a reader waiting. Without O_NONBLOCK
    // this open would itself wait for a writer, and none exists until the process is started
    // below.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QProcess process;
    StartCli(process, arguments, folder);
    QByteArray bytes;
    char buffer[65536];
    // Reads until nothing is there at the moment. A result of 0 means no writer has the FIFO open,
    // which is also so before the command opens it, so it must not be taken for the end of the
    // picture; the process state decides that.
    const auto drain = [&] {
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, got);
    };
    const QDeadlineTimer deadline(60000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        drain();
        // The short wait keeps the loop from spinning, yet returns soon enough to empty the FIFO
        // again: a writer blocks once the pipe is full.
        process.waitForFinished(20);
    }
    // The command may write its last bytes and exit after the loop's latest drain. They stay in
    // the pipe only while fd is open, so this comes before the close.
    drain();
    ::close(fd);
    // After a timeout or a crash the caller gets no bytes and run is left as it was passed in, so
    // the picture's size check cannot succeed.
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return bytes;
}

// A tmpfs of 64 kB mounted on folder and filled to the last byte, for as long as this lives.
class FullFilesystem
{
  public:
    // Failure is not thrown but kept in reason_, so the caller has to ask WhyNot before relying on
    // a full filesystem.
    explicit FullFilesystem(const QString &folder) : folder_(folder)
    {
        if (::geteuid() != 0) {
            reason_ = "mounting a small filesystem needs root";
            return;
        }
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0) {
            reason_ = "cannot mount a small tmpfs here: " +
                      QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            return;
        }
        // Set before the filling starts, so the destructor unmounts even when the filling goes
        // wrong.
        mounted_ = true;
        const int fd = ::open(QFile::encodeName(folder + "/filler").constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const QByteArray block(4096, 'x');
        // Writes blocks until one is refused. With 64 kB of room and 4096 bytes a block, at most
        // 16 fit, so the loop ends quickly.
        while (fd >= 0 && ::write(fd, block.constData(), block.size()) > 0) {
        }
        // errno has to be read before close, which may change it. Any error but ENOSPC means the
        // filling stopped for another reason, and the filesystem does not count as full.
        const bool full = fd >= 0 && errno == ENOSPC;
        if (fd >= 0)
            ::close(fd);
        if (!full)
            reason_ = "could not fill the small tmpfs";
    }
    ~FullFilesystem()
    {
        if (!mounted_)
            return;
        QProcess umount;
        umount.start("umount", {folder_});
        umount.waitForFinished(10000);
    }
    // A copy would unmount the same folder a second time.
    FullFilesystem(const FullFilesystem &) = delete;
    FullFilesystem &operator=(const FullFilesystem &) = delete;

    // Why the filesystem could not be made; empty when it is there, full.
    const QString &WhyNot() const { return reason_; }

  private:
    QString folder_;
    QString reason_;
    bool mounted_ = false;
};

// Every name in a folder, FIFOs included, which FolderContents leaves out.
QStringList EverythingIn(const QString &folder)
{
    // QDir::System brings in FIFOs and device nodes, and QDir::Hidden any leftover whose name
    // starts with a dot. Sorting by name makes two listings comparable.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool OneLineNaming(const CliRun &run, const QByteArray &words)
{
    return run.err.count('\n') == 1 && run.err.endsWith('\n') && run.err.contains(words);
}

} // namespace

class OutputTargetsTest : public QObject
{
    Q_OBJECT

  private slots:
    void devicesAreWrittenNotReplaced_data();
    void devicesAreWrittenNotReplaced();
    void fifoReadByAnotherProcess_data();
    void fifoReadByAnotherProcess();
    void dashIsStandardOutput_data();
    void dashIsStandardOutput();
    void readerThatQuitsIsReported();
    void refusalsNameTheSystemsReason_data();
    void refusalsNameTheSystemsReason();
    void formatFollowsTheExtension_data();
    void formatFollowsTheExtension();
};

void OutputTargetsTest::devicesAreWrittenNotReplaced_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason"); // in the one line on standard error; none on success

    for (const QString &command : PictureCommands) {
        QTest::addRow("%s: /dev/null", qPrintable(command)) << command << "/dev/null" << 0 << "";
        QTest::addRow("%s: /dev/full", qPrintable(command))
            << command << "/dev/full" << 2 << "No space left on device";
    }
}

void OutputTargetsTest::devicesAreWrittenNotReplaced()
{
    QFETCH(QString, command);
    QFETCH(QString, device);
    QFETCH(int, status);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    const std::optional<Node> system = NodeAt(device);
    if (!system || system->type != S_IFCHR)
        QSKIP(qPrintable(device + " is not a character device on this machine"));
    // A program that replaced its output would replace the machine's own device when run by root;
    // root gets a node of its own for the same device instead, where one can be made.
    QString output = device;
    if (::geteuid() == 0) {
        output = folder.filePath(QFileInfo(device).fileName());
        // st_rdev from the system's node makes the new one lead to the same device, so writing to
        // it behaves alike while only a node in the temporary folder could be replaced.
        if (::mknod(QFile::encodeName(output).constData(), S_IFCHR | 0666, system->represents) != 0)
            QSKIP("running as root where no device node can be made: the machine's own would be "
                  "at risk");
    }
    const std::optional<Node> before = NodeAt(output);
    const QStringList contents = EverythingIn(folder.path());

    const CliRun run = RunCli(Arguments(command, output), folder.path());
    QCOMPARE(run.status, status);
    QVERIFY(run.out.isEmpty());
    if (reason.isEmpty())
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    else
        QVERIFY2(OneLineNaming(run, output.toUtf8()) && run.err.contains(reason.toUtf8()),
                 run.err.constData());
    // Type, inode and device must all be as before: a regular file put in the node's place would
    // differ in the first two, even if the command reported success.
    QCOMPARE(NodeAt(output), before);
    QCOMPARE(EverythingIn(folder.path()), contents);
}

void OutputTargetsTest::fifoReadByAnotherProcess_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    for (const QString &command : PictureCommands) {
        QTest::addRow("%s: FIFO", qPrintable(command)) << command << "pipe" << QByteArray("PNG");
        // The extension decides the format for a FIFO too; a name without one gives PNG.
        QTest::addRow("%s: FIFO named .jpg", qPrintable(command))
            << command << "pipe.jpg" << QByteArray("JPEG");
    }
}

void OutputTargetsTest::fifoReadByAnotherProcess()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QByteArray, format);

    QTemporaryDir folder;
    const QString fifo = folder.filePath(name);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const std::optional<Node> before = NodeAt(fifo);

    CliRun run;
    const QByteArray bytes = RunReadingFifo(Arguments(command, fifo), folder.path(), fifo, run);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QVERIFY(run.out.isEmpty());
    const QImage picture = QImage::fromData(bytes, format.constData());
    // A picture that could not be decoded is null and has size 0 x 0, so this also checks that the
    // bytes formed an image.
    QCOMPARE(picture.size(), PictureSize(command));
    QCOMPARE(NodeAt(fifo), before);
    QCOMPARE(EverythingIn(folder.path()), QStringList{name});
}

void OutputTargetsTest::dashIsStandardOutput_data()
{
    QTest::addColumn<QString>("command");
    for (const QString &command : PictureCommands)
        QTest::newRow(qPrintable(command)) << command;
}

void OutputTargetsTest::dashIsStandardOutput()
{
    QFETCH(QString, command);

    QTemporaryDir folder;
    const CliRun run = RunCli(Arguments(command, "-"), folder.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QVERIFY(run.out.startsWith("\x89PNG\r\n"));
    QCOMPARE(QImage::fromData(run.out, "PNG").size(), PictureSize(command));
    // A dash must not be taken as a file name: no file called "-" may appear.
    QVERIFY(FolderContents(folder.path()).isEmpty());
}

// Standard output is a pipe whose reading end is already closed: the picture (larger than a pipe
// holds) cannot go anywhere, and the program says so instead of dying of SIGPIPE.
void OutputTargetsTest::readerThatQuitsIsReported()
{
    int ends[2];
    // With the reading end closed before the command starts, a write fails at once with EPIPE;
    // left open and unread, it would block when the pipe filled up.
    QVERIFY(::pipe(ends) == 0);
    ::close(ends[0]);
    const int writeEnd = ends[1];

    QTemporaryDir folder;
    QProcess process;
    // Runs in the child after QProcess has set up its own channels and just before the program is
    // executed, so this pipe replaces the one QProcess made for standard output. It has to be set
    // before the start.
    process.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
    StartCli(process, Arguments("render", "-"), folder.path());
    const bool finished = process.waitForFinished(60000);
    ::close(writeEnd);
    // Checked only after writeEnd is closed, because a failing QVERIFY returns from the function
    // and would leave the descriptor open.
    QVERIFY(finished);
    // Death by a signal such as SIGPIPE would show here as CrashExit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.count('\n') == 1 && err.contains("standard output") && err.contains("Broken pipe"),
             err.constData());
    QVERIFY(FolderContents(folder.path()).isEmpty());
}

void OutputTargetsTest::refusalsNameTheSystemsReason_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("output"); // in the test's folder, which holds these:
    QTest::addColumn<QString>("reason");
    // "full/": a full 64 kB filesystem; "taken/": a folder; "locked/": a read-only folder.
    for (const QString &command : PictureCommands) {
        // name points into this array, so it has to live until the last row of the round has been
        // added.
        const QByteArray bytes = command.toUtf8();
        const char *name = bytes.constData();
        QTest::addRow("%s: full filesystem", name) << command << "full/out.png"
                                                   << "No space left on device";
        QTest::addRow("%s: full filesystem, JPEG", name) << command << "full/out.jpg"
                                                         << "No space left on device";
        QTest::addRow("%s: a folder", name) << command << "taken"
                                            << "Is a directory";
        QTest::addRow("%s: read-only folder", name) << command << "locked/out.png"
                                                    << "Permission denied";
        QTest::addRow("%s: missing folder", name) << command << "nowhere/out.png"
                                                  << "No such file or directory";
        // This refusal comes from the name, not from the system, so the row looks for an extension
        // in the message in place of an error text.
        QTest::addRow("%s: unknown extension", name) << command << "out.gif"
                                                     << ".jpeg";
    }
}

void OutputTargetsTest::refusalsNameTheSystemsReason()
{
    QFETCH(QString, command);
    QFETCH(QString, output);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QDir dir(folder.path());
    QVERIFY(dir.mkdir("full") && dir.mkdir("taken") && dir.mkdir("locked"));
    QVERIFY(QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
    // Gives the write permission back on each way out, the early returns of QVERIFY and QSKIP
    // included. Being declared after folder, it runs before the temporary folder is removed.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(folder.filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (output.startsWith("locked") && QFileInfo(folder.filePath("locked")).isWritable())
        QSKIP("running as a user who can write into a read-only folder (root)");
    // Mounted only for the rows that write into "full"; in the others that is an ordinary empty
    // folder. Declared after folder, it is destroyed first, so the tmpfs is unmounted before the
    // temporary folder is deleted.
    std::optional<FullFilesystem> full;
    if (output.startsWith("full")) {
        full.emplace(folder.filePath("full"));
        if (!full->WhyNot().isEmpty())
            QSKIP(qPrintable(full->WhyNot()));
    }
    // Both listings are taken after the mount, so the file that fills the tmpfs counts as already
    // there and is expected to remain.
    const QStringList before = FolderContents(folder.path());
    const QStringList fullBefore = FolderContents(folder.filePath("full"));

    const CliRun run = RunCli(Arguments(command, output), folder.path());
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(OneLineNaming(run, output.toUtf8()) && run.err.contains(reason.toUtf8()),
             run.err.constData());
    // A refused picture leaves nothing behind, neither a partial file nor a temporary one beside
    // it.
    QCOMPARE(FolderContents(folder.path()), before);
    QCOMPARE(FolderContents(folder.filePath("full")), fullBefore);
    QVERIFY(FolderContents(folder.filePath("taken")).isEmpty());
    QVERIFY(FolderContents(folder.filePath("locked")).isEmpty());
}

void OutputTargetsTest::formatFollowsTheExtension_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QByteArray>("format");
    const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    const QByteArray jpeg("\xff\xd8\xff", 3);
    for (const QString &command : PictureCommands) {
        const QByteArray bytes = command.toUtf8();
        const char *c = bytes.constData();
        QTest::addRow("%s: .png", c) << command << "out.png" << png << QByteArray("PNG");
        QTest::addRow("%s: .jpg", c) << command << "out.jpg" << jpeg << QByteArray("JPEG");
        QTest::addRow("%s: .jpeg", c) << command << "out.jpeg" << jpeg << QByteArray("JPEG");
        // The extension is matched without regard to case, while the file keeps its name exactly
        // as typed, which the test's folder listing checks.
        QTest::addRow("%s: .JPG", c) << command << "OUT.JPG" << jpeg << QByteArray("JPEG");
        QTest::addRow("%s: no extension", c) << command << "out" << png << QByteArray("PNG");
    }
}

void OutputTargetsTest::formatFollowsTheExtension()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    QFETCH(QByteArray, format);

    QTemporaryDir folder;
    const CliRun run = RunCli(Arguments(command, name), folder.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // The picture is the only file, under the very name given: "out" does not become "out.png".
    QCOMPARE(FolderContents(folder.path()), QStringList{name});
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(magic));
    const QImage picture = QImage::fromData(bytes, format.constData());
    QCOMPARE(picture.size(), PictureSize(command));
    // JPEG is lossy, but the open water stays close to the window's navy (or the heat map's grey).
    const QColor expected = command == "render" ? QColor(0, 0, 128) : QColor(0xe4, 0xe4, 0xe4);
    const QColor seen = picture.pixelColor(command == "render" ? QPoint(360, 450) : QPoint(2, 2));
    // Each channel may be off by up to 8, so for navy a blue from 120 to 136 passes, with red and
    // green no higher than 8. On failure the colour found is printed.
    QVERIFY2(qAbs(seen.red() - expected.red()) <= 8 && qAbs(seen.green() - expected.green()) <= 8 &&
                 qAbs(seen.blue() - expected.blue()) <= 8,
             qPrintable(seen.name()));
}

// Decoding a QImage and reading its pixels need no QGuiApplication, so the test runs without a
// display.
QTEST_GUILESS_MAIN(OutputTargetsTest)
#include "OutputTargetsTest.moc"
