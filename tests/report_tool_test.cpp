// Tests of triangle30-report, run as a separate process the way a user runs it.
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace {

// A Run keeps these defaults, exitCode −1 and empty output, when the tool does not finish
// normally, so every comparison against it fails.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool; `outFile` and `errFile`, when given, take its output instead of the test.
Run RunTool(const QStringList& args, const QString& lang = QStringLiteral("bg_BG.UTF-8"),
            const QString& outFile = {}, const QString& errFile = {}) {
    QProcess process;
    // The redirections are set before start. A stream sent to a file is not read back, so its
    // field in Run stays empty.
    if (!outFile.isEmpty()) {
        process.setStandardOutputFile(outFile);
    }
    if (!errFile.isEmpty()) {
        process.setStandardErrorFile(errFile);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_NUMERIC take precedence over LANG in a POSIX locale lookup. Removing them from
    // the inherited environment lets `lang` alone choose the decimal separator.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_NUMERIC"));
    env.insert(QStringLiteral("LANG"), lang);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(REPORT_TOOL), args);
    // A run that takes more than thirty seconds, or that ends in a crash, yields the default Run.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The output expected on this platform for `expected`, written with the decimal separator of
// the settings `lang` and, unless `exact`, with line feeds. Windows takes the separator from
// the user's regional settings, which LANG does not change, and ends a console's lines with
// CR LF.
QByteArray OnThisPlatform(QByteArray expected, const QString& lang, bool exact = false) {
#ifdef Q_OS_WIN
    // Only a separator between digits: a solution's periods end its sentences too.
    const QString separator =
        lang.startsWith(QLatin1String("bg")) ? QStringLiteral(",") : QStringLiteral("\\.");
    // The lookbehind and lookahead limit the swap to a separator with a digit on each side. So
    // 1.73205080756888 takes the system's decimal point, while the period that ends "CM = AB / 2."
    // before a line feed stays as it is.
    expected = QString::fromUtf8(expected)
                   .replace(QRegularExpression(QStringLiteral("(?<=\\d)") + separator +
                                               QStringLiteral("(?=\\d)")),
                            QLocale::system().decimalPoint())
                   .toUtf8();
    // With --exact, the tool's own line ends are compared unchanged, so only the other outputs
    // gain the console's CR.
    if (!exact) {
        expected.replace("\n", "\r\n");
    }
#else
    Q_UNUSED(lang);
    Q_UNUSED(exact);
#endif
    return expected;
}

// The report for a zero input: six lines, every value 0. It has no decimal separator, so it fits
// any settings.
const QByteArray kZeros =
    "Катет BC = 0\nКатет AC = 0\nХипотенуза AB = 0\nИзчислен периметър P = 0\n"
    "Проверка с теорема на Питагор:\n0 + 0 = 0\n";

// BC = 1 gives AC = √3 and AB = 2, written with periods as under the C settings.
const QByteArray kLegBcOne =
    "Катет BC = 1\nКатет AC = 1.73205080756888\nХипотенуза AB = 2\n"
    "Изчислен периметър P = 4.73205080756888\nПроверка с теорема на Питагор:\n1 + 3 = 4\n";

// AC = 2.5 under Bulgarian settings, hence the commas. The last figure, 8,33333333333334, comes
// from full-precision values, so its last digit differs from the sum of the two printed numbers.
const QByteArray kLegAcReport =
    "Катет BC = 1,44337567297406\n"
    "Катет AC = 2,5\n"
    "Хипотенуза AB = 2,88675134594813\n"
    "Изчислен периметър P = 6,83012701892219\n"
    "Проверка с теорема на Питагор:\n"
    "2,08333333333333 + 6,25 = 8,33333333333334\n";

// The --steps output for a median of 1, ending in a line feed. The exact row below chops that
// final character, because --exact leaves out the last newline.
const QByteArray kMedianSteps =
    "Дадено: медиана CM = 1\n"
    "AB = 2·CM = 2·1 = 2\n"
    "    Медианата към хипотенузата е равна на половината от хипотенузата: CM = AB / 2.\n"
    "BC = CM = 1\n"
    "    CM = BM = AB / 2 и ъгълът при върха B е 60°, затова триъгълникът BCM е равностранен и "
    "BC = CM.\n"
    "AC = CM·√3 = 1·1.73205080756888 = 1.73205080756888\n"
    "    По теоремата на Питагор AC² = AB² − BC² = 4·BC² − BC² = 3·BC², затова AC = BC·√3. Тук "
    "BC = CM.\n"
    "P = BC + AC + AB = 1 + 1.73205080756888 + 2 = 4.73205080756888\n"
    "Проверка с теорема на Питагор:\n"
    "BC² + AC² = AB²: 1 + 3 = 4\n"
    "Числата са закръглени до 15 значещи цифри. Програмата смята с всичките им цифри, затова "
    "последната цифра на някой резултат може да се различава от сметката с показаните числа.\n"
    "Точни стойности: BC = 1, AC = √3, AB = 2, P = 3 + √3\n"
    "Проверка с точните стойности: BC² + AC² = 1 + 3 = 4 = AB²\n";

// The steps for S = −1 up to the failing one; nothing after them reaches standard output.
const QByteArray kNegativeAreaSteps =
    "Дадено: лице S = -1\n"
    "Размерите на триъгълника са положителни числа: при 0 или отрицателно число такъв "
    "триъгълник не съществува и стъпките по-долу са само сметката на програмата.\n"
    "2·S = 2·(-1) = -2\n"
    "2·S / √3 = (-2) / 1.73205080756888 = -1.15470053837925\n";

}  // namespace

class ReportToolTest : public QObject {
    Q_OBJECT

  private slots:
    // Rows under LANG=C expect periods. Options may stand anywhere among the arguments, -0 is read
    // as text, and after -- even --5 is taken as the text and reads as zero. Kind -1 prints
    // nothing and still exits 0. A missing text reads as zero, as does a number preceded by a
    // byte-order mark.
    void printsTheReport_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("expected");

        // The same report under English settings, differing only in its separator.
        QByteArray periods = kLegAcReport;
        periods.replace(',', '.');
        QTest::newRow("bulgarian settings write commas")
            << QStringList{"1", "2.5"} << "bg_BG.UTF-8" << kLegAcReport;
        QTest::newRow("english settings write periods")
            << QStringList{"1", "2.5"} << "en_US.UTF-8" << periods;
        QTest::newRow("quantity by name")
            << QStringList{"AC", "2.5"} << "bg_BG.UTF-8" << kLegAcReport;
        QTest::newRow("name in any case")
            << QStringList{"ac", "2.5"} << "bg_BG.UTF-8" << kLegAcReport;
        QTest::newRow("name in Cyrillic look-alikes")
            << QStringList{"АС", "2.5"} << "bg_BG.UTF-8" << kLegAcReport;
        QTest::newRow("text with blanks is one argument")
            << QStringList{"S", " 1 0 "} << "C"
            << QByteArray(
                   "Катет BC = 3.39808848969425\nКатет AC = 5.88566191276542\n"
                   "Хипотенуза AB = 6.79617697938849\nИзчислен периметър P = 16.0799273818482\n"
                   "Проверка с теорема на Питагор:\n"
                   "11.5470053837925 + 34.6410161513775 = 46.1880215351701\n");
        QTest::newRow("absent text reads as zero") << QStringList{"0"} << "C" << kZeros;
        QTest::newRow("nothing chosen prints nothing")
            << QStringList{"-1", "5"} << "C" << QByteArray();
        QTest::newRow("exact keeps CR LF and no final newline")
            << QStringList{"--exact", "CM", "1"} << "C"
            << QByteArray(
                   "Катет BC = 1\r\nКатет AC = 1.73205080756888\r\nХипотенуза AB = 2\r\n"
                   "Изчислен периметър P = 4.73205080756888\r\n"
                   "Проверка с теорема на Питагор:\r\n1 + 3 = 4");
        QTest::newRow("blanks around the kind") << QStringList{" BC\t", "1"} << "C" << kLegBcOne;
        QTest::newRow("a negative text is not an option")
            << QStringList{"0", "-0"} << "C" << kZeros;
        QTest::newRow("double dash lets the text start with dashes")
            << QStringList{"--", "0", "--5"} << "C" << kZeros;
        QTest::newRow("steps instead of the report")
            << QStringList{"--steps", "CM", "1"} << "C" << kMedianSteps;
        QTest::newRow("steps with exact line ends")
            << QStringList{"CM", "--exact", "1", "--steps"} << "C"
            << kMedianSteps.chopped(1).replace("\n", "\r\n");
        QTest::newRow("steps with nothing chosen print nothing")
            << QStringList{"--steps", "-1", "5"} << "C" << QByteArray();
        QTest::newRow("a byte-order mark before the number, as in the window")
            << QStringList{"BC", QStringLiteral("\uFEFF5")} << "C" << kZeros;
    }

    void printsTheReport() {
        QFETCH(QStringList, args);
        QFETCH(QString, lang);
        QFETCH(QByteArray, expected);
        const Run run = RunTool(args, lang);
        QCOMPARE(run.exitCode, 0);
        // Whether line ends are converted depends on whether --exact is among the arguments.
        QCOMPARE(run.out, OnThisPlatform(expected, lang, args.contains("--exact")));
        // A successful run writes nothing to standard error.
        QCOMPARE(run.err, QByteArray());
    }

    void failsClearly_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("errorContains");

        // Status 1 marks a calculation error, and standard output keeps the lines written before
        // it. Squaring 1E+200 goes past the double range, so that report stops after five lines.
        // Status 2 marks a usage error and leaves no output at all. The check looks for only part
        // of the message in standard error.
        QTest::newRow("input beyond range")
            << QStringList{"0", "1E999"} << 1 << QByteArray() << QByteArray("твърде голямо");
        QTest::newRow("negative area")
            << QStringList{"6", "-1"} << 1 << QByteArray() << QByteArray("отрицателно");
        QTest::newRow("square overflow keeps five lines")
            << QStringList{"BC", "1E+200"} << 1
            << QByteArray(
                   "Катет BC = 1E+200\nКатет AC = 1.73205080756888E+200\n"
                   "Хипотенуза AB = 2E+200\nИзчислен периметър P = 4.73205080756888E+200\n"
                   "Проверка с теорема на Питагор:\n")
            << QByteArray("твърде голямо");
        QTest::newRow("steps stop before the failing step")
            << QStringList{"--steps", "S", "-1"} << 1 << kNegativeAreaSteps
            << QByteArray("отрицателно");
        QTest::newRow("exact steps keep every line end before an error")
            << QStringList{"--exact", "--steps", "S", "-1"} << 1
            << QByteArray(kNegativeAreaSteps).replace("\n", "\r\n") << QByteArray("отрицателно");
        QTest::newRow("no steps for input beyond range")
            << QStringList{"--steps", "0", "1E999"} << 1 << QByteArray()
            << QByteArray("твърде голямо");
        QTest::newRow("no kind") << QStringList{} << 2 << QByteArray() << QByteArray("Употреба");
        QTest::newRow("unknown kind")
            << QStringList{"7", "1"} << 2 << QByteArray() << QByteArray("непознат ВИД");
        QTest::newRow("unknown name")
            << QStringList{"XY", "1"} << 2 << QByteArray() << QByteArray("непознат ВИД");
        QTest::newRow("unknown option")
            << QStringList{"--fast", "1"} << 2 << QByteArray() << QByteArray("непозната опция");
        QTest::newRow("option with a value")
            << QStringList{"--exact=1", "BC", "1"} << 2 << QByteArray()
            << QByteArray("непозната опция --exact=1");
        QTest::newRow("too many arguments")
            << QStringList{"1", "2", "3"} << 2 << QByteArray() << QByteArray("твърде много");
    }

    void failsClearly() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, errorContains);
        // Every failure runs under C settings, so the expected output uses periods.
        const Run run = RunTool(args, QStringLiteral("C"));
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, OnThisPlatform(out, QStringLiteral("C"), args.contains("--exact")));
        QVERIFY2(run.err.contains(errorContains), run.err.constData());
    }

    void helpDescribesTheTool() {
        // --help writes to standard output and exits 0. The locale variables it names differ by
        // platform, and on Windows /? gives the same text.
        const Run run = RunTool({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Употреба: triangle30-report"));
        QVERIFY(run.out.contains("--exact"));
        QVERIFY(run.out.contains("--steps"));
#ifdef Q_OS_WIN
        // Windows takes the separator from its regional settings, not from variables.
        QVERIFY(run.out.contains("регионалните настройки на Windows"));
        QVERIFY(!run.out.contains("LC_ALL"));
        QCOMPARE(RunTool({QStringLiteral("/?")}).out, run.out);
#else
        QVERIFY(run.out.contains("(LC_ALL, LC_NUMERIC, LANG)"));
#endif
        // Only the name and the leading "1." of the version are checked.
        const Run version = RunTool({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.startsWith("triangle30-report 1."));
    }

#ifndef Q_OS_WIN
    // Lost standard output is status 3, whatever the status was to be; a lost standard error
    // leaves the status as it is.
    void statusTellsOfLostOutput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("outFile");
        QTest::addColumn<QString>("errFile");
        QTest::addColumn<int>("exitCode");

        // Writes to /dev/full always fail for lack of space, so the stream sent there is lost. The
        // error row with five lines would otherwise end with status 1.
        const QString full = QStringLiteral("/dev/full");
        QTest::newRow("report to a full disk") << QStringList{"0", "1"} << full << "" << 3;
        QTest::newRow("help to a full disk") << QStringList{"--help"} << full << "" << 3;
        QTest::newRow("error with its lines to a full disk")
            << QStringList{"0", "1E+200"} << full << "" << 3;
        QTest::newRow("usage error to a full stderr") << QStringList{"9"} << "" << full << 2;
        QTest::newRow("calculation error to a full stderr")
            << QStringList{"6", "-1"} << "" << full << 1;
        QTest::newRow("report beside a full stderr") << QStringList{"0", "1"} << "" << full << 0;
    }

    void statusTellsOfLostOutput() {
        QFETCH(QStringList, args);
        QFETCH(QString, outFile);
        QFETCH(QString, errFile);
        QFETCH(int, exitCode);
        QCOMPARE(RunTool(args, QStringLiteral("C"), outFile, errFile).exitCode, exitCode);
    }
#endif

    void readsAVeryLongArgument() {
        // Kind 2 with a hundred thousand digits checks that so long an argument is read whole and
        // ends in the range error, not in a crash or a timeout.
        const Run run = RunTool({QStringLiteral("2"), QString(100000, QLatin1Char('7'))});
        QCOMPARE(run.exitCode, 1);  // a hundred thousand sevens lie beyond the double range
        QVERIFY(run.err.contains("твърде голямо"));
    }
};

// This main starts no GUI, since the tests only start processes. The .moc include supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(ReportToolTest)
#include "report_tool_test.moc"
