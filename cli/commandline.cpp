#include "commandline.h"

#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <cstdio>
#include <optional>

#include "checkdiagram.h"
#include "commandsupport.h"
#include "conversionjob.h"
#include "convert.h"
#include "diagramwarnings.h"
#include "editor.h"
#include "mapping.h"
#include "projectstore.h"
#include "schematext.h"
#include "settingskey.h"
#include "settingvalues.h"
#include "sqlscript.h"
#include "stderrprogress.h"
#include "terminaltext.h"

namespace {

struct ConvertOptions {
    QString db, project, output;
    std::optional<int> fkpk;
};

// Parses the options; on a usage error returns nullopt after printing why.
std::optional<ConvertOptions> parseConvertOptions(const QStringList& arguments) {
    const auto given = parseOptions(
        QStringLiteral("convert"), arguments,
        {QStringLiteral("--db"), QStringLiteral("--project"), QStringLiteral("--output"),
         QStringLiteral("--fkpk")});
    if (!given) return std::nullopt;
    ConvertOptions options;
    options.db = given->value(QStringLiteral("--db"));
    options.project = given->value(QStringLiteral("--project"));
    options.output = given->value(QStringLiteral("--output"));
    if (given->contains(QStringLiteral("--fkpk"))) {
        const QString value = given->value(QStringLiteral("--fkpk"));
        if (value != QLatin1String("0") && value != QLatin1String("1") &&
            value != QLatin1String("2")) {
            printError(QStringLiteral("relvane convert: --fkpk takes 0, 1 or 2"));
            return std::nullopt;
        }
        options.fkpk = value.toInt();
    }
    if (!given->contains(QStringLiteral("--db")) || !given->contains(QStringLiteral("--project")) ||
        options.output.isEmpty()) {
        printError(QStringLiteral(
            "usage: relvane convert --db URL --project NAME --output FILE.xlsx [--fkpk 0|1|2] "
            "[--progress]"));
        return std::nullopt;
    }
    return options;
}

struct SqlOptions {
    QString db, project, output;  // no output: standard output
    SqlDialect dialect = SqlDialect::PostgreSQL;
};

std::optional<SqlOptions> parseSqlOptions(const QStringList& arguments) {
    const QString usage = QStringLiteral(
        "usage: relvane sql --db URL --project NAME [--dialect sqlite|postgresql|mysql] "
        "[--output FILE.sql]");
    const auto given = parseOptions(
        QStringLiteral("sql"), arguments,
        {QStringLiteral("--db"), QStringLiteral("--project"), QStringLiteral("--output"),
         QStringLiteral("--dialect")});
    if (!given) return std::nullopt;
    SqlOptions options;
    options.db = given->value(QStringLiteral("--db"));
    options.project = given->value(QStringLiteral("--project"));
    options.output = given->value(QStringLiteral("--output"));
    if (given->contains(QStringLiteral("--dialect"))) {
        const auto dialect = sqlDialectFromName(given->value(QStringLiteral("--dialect")));
        if (!dialect) {
            printError(QStringLiteral("relvane sql: --dialect takes sqlite, postgresql or mysql"));
            return std::nullopt;
        }
        options.dialect = *dialect;
    }
    if (!given->contains(QStringLiteral("--db")) || !given->contains(QStringLiteral("--project")) ||
        (given->contains(QStringLiteral("--output")) && options.output.isEmpty())) {
        printError(usage);
        return std::nullopt;
    }
    return options;
}

// Loads the project as loadOnly does and validates it for conversion, printing every message.
// The exit status when conversion cannot go on, nothing when it can.
std::optional<int> loadAndValidate(const QString& db, const QString& name, Editor& editor,
                                   ConversionJob& job) {
    if (const auto status = loadOnly(db, name, editor)) return status;
    if (const auto refused = job.check()) {
        // Validation has printed its own message; other refusals carry theirs.
        if (!refused->error.isEmpty()) printError(refused->error);
        return ExitRefused;
    }
    if (editor.diagram().view.project.draft) {
        printError(draftProjectMessage(name));
        return ExitRefused;
    }
    return std::nullopt;
}

// The arrow style the settings ask for; their first-run value when unset or unreadable.
int fkpkSetting() {
    SettingsKey key(defaultSettingsFileName());
    if (!key.exists()) return 2;
    return settingToInt16(key.read(QStringLiteral("FKPK"))).value_or(2);
}

}  // namespace

QString commandLineHelp() {
    return QStringLiteral(
        "Usage: relvane [--lang zh_TW|en] [command | FILE.relvane]\n"
        "\n"
        "Without a command, starts the Relvane ER diagram editor; with a project file, starts\n"
        "it with that file's project open. --lang chooses the language of the texts and\n"
        "messages (default: the Language setting, else zh_TW).\n"
        "\n"
        "Commands:\n"
        "  convert --db URL --project NAME --output FILE.xlsx [--fkpk 0|1|2] [--progress]\n"
        "              load project NAME from the database URL, validate it and write its\n"
        "              relational model to FILE.xlsx. URL: an SQLite store or project file\n"
        "              (FILE.db, FILE.relvane, any file that is there, or sqlite:PATH), or\n"
        "              postgresql://USER[:PASSWORD]@HOST[:PORT]/DBNAME\n"
        "              [?statement_timeout=SECONDS] (default 30). The database is only read.\n"
        "              --fkpk 2 routes the foreign keys' arrows around the text, 1 draws\n"
        "              them as elbows, 0 as straight lines (default: the FKPK setting, else\n"
        "              2). Exit status 0: written; 1: validation failed or no such project;\n"
        "              2: usage error, unreachable database, unwritable file, or an --output\n"
        "              that exists and is no regular file or is the database itself.\n"
        "  sql --db URL --project NAME [--dialect sqlite|postgresql|mysql] [--output FILE.sql]\n"
        "              load and validate project NAME like convert and write its relational\n"
        "              model as an SQL script (CREATE TABLE, primary and foreign keys) for the\n"
        "              dialect (default postgresql) to FILE.sql, or to standard output.\n"
        "              Warnings go to standard error. Exit status as for convert.\n"
        "  check --db URL --project NAME [--schema]\n"
        "              print every problem and warning of project NAME, one per line with\n"
        "              the element's caption first, and with --schema its relational schema;\n"
        "              changes nothing. Exit status 0: it would convert; 1: it would not, or\n"
        "              no such project; 2: usage error or unreachable database.\n"
        "  grade --db URL --reference NAME (--project NAME | --all) [--rubric FILE]\n"
        "        [--details] [--output REPORT.xlsx|.csv] [--progress]\n"
        "              compare student project NAME, or with --all every project of the store\n"
        "              but the reference, with the teacher's reference and report each one's\n"
        "              score (100 minus the costs of its counted differences), counts per\n"
        "              category and each counted difference with its cost and hint (未通過檢查\n"
        "              and validation's messages first when it fails validation), as text on\n"
        "              standard output (--details: every difference on a line of its own) or\n"
        "              to REPORT.xlsx (with a sheet of every difference) or REPORT.csv. FILE\n"
        "              sets the costs, one \"category = cost\" a line. NAME may be\n"
        "              file:PATH.relvane. Exit status 0: every project graded; 1: the reference\n"
        "              fails validation or no such project; 2: usage error, unreadable or\n"
        "              malformed rubric, unreachable database or unwritable report.\n"
        "  list --db URL\n"
        "              print every project of the store, one a line: number, name, elements\n"
        "              and last save, separated by tabs. Exit status 0, or 2 for a usage\n"
        "              error or an unreachable database.\n"
        "  picture --db URL --project NAME --output FILE.png|svg|pdf [--scale 1|2] [--progress]\n"
        "              load project NAME and write the picture of its drawing (the rectangle\n"
        "              File -> Capture takes) as the output's suffix names: PNG, or SVG and\n"
        "              PDF with their texts kept as searchable text. --scale 2 writes a PNG\n"
        "              with twice the pixels each way (default 1; SVG and PDF scale freely).\n"
        "              Exit status 0: written; 1: no such project, or no element to draw;\n"
        "              2: usage error, unreachable database or unwritable file.\n"
        "  --progress (convert, grade, picture) prints how far the work is, in per cent, to\n"
        "              standard error.\n"
        "  --help      show this help\n"
        "  --version   show the program's version\n");
}

int runConvertCommand(const QStringList& given) {
    QStringList arguments = given;
    StderrProgress progress(arguments);
    const std::optional<ConvertOptions> options = parseConvertOptions(arguments);
    if (!options) return ExitUsageOrSystem;
    if (const auto status = refuseOutput(QStringLiteral("convert"), options->output, options->db))
        return *status;

    HeadlessProject project;
    ConversionJob job(project.editor);
    if (const auto status = loadAndValidate(options->db, options->project, project.editor, job))
        return *status;

    const ConvertResult result =
        job.writeWorkbook(options->output, options->fkpk.value_or(fkpkSetting()), progress.get());
    switch (result.status) {
        case ConvertResult::Status::Cancelled:  // nothing on the command line stops it
        case ConvertResult::Status::Refused:
            if (!result.error.isEmpty()) printError(result.error);
            return ExitRefused;
        case ConvertResult::Status::Failed:
            printError(
                QStringLiteral("%1: %2").arg(QFileInfo(options->output).filePath(), result.error));
            return ExitUsageOrSystem;
        case ConvertResult::Status::Written:
            break;
    }
    return ExitWritten;
}

int runSqlCommand(const QStringList& arguments) {
    const std::optional<SqlOptions> options = parseSqlOptions(arguments);
    if (!options) return ExitUsageOrSystem;
    if (const auto status = refuseOutput(QStringLiteral("sql"), options->output, options->db))
        return *status;

    HeadlessProject project;
    ConversionJob job(project.editor);
    if (const auto status = loadAndValidate(options->db, options->project, project.editor, job))
        return *status;

    QStringList warnings;
    if (options->output.isEmpty()) {
        QString script;
        if (const ConvertResult made = job.sqlScript(options->dialect, &script, &warnings);
            !made.ok()) {
            printError(made.error);
            return ExitRefused;
        }
        const QByteArray text = script.toUtf8();
        for (const QString& warning : warnings) printError(warning);
        if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()) ||
            std::fflush(stdout) != 0) {
            printError(QStringLiteral("relvane sql: cannot write to standard output"));
            return ExitUsageOrSystem;
        }
        return ExitWritten;
    }
    const ConvertResult result = job.writeSqlScript(options->output, options->dialect, &warnings);
    for (const QString& warning : warnings) printError(warning);
    if (!result.ok()) {
        printError(QStringLiteral("%1: %2").arg(QFileInfo(options->output).filePath(), result.error));
        return ExitUsageOrSystem;
    }
    return ExitWritten;
}

int runCheckCommand(const QStringList& arguments) {
    QStringList options = arguments;
    const bool schema = options.removeAll(QStringLiteral("--schema")) > 0;
    const auto given = parseOptions(QStringLiteral("check"), options,
                                    {QStringLiteral("--db"), QStringLiteral("--project")});
    if (!given || !given->contains(QStringLiteral("--db")) ||
        !given->contains(QStringLiteral("--project"))) {
        if (given) printError(QStringLiteral("usage: relvane check --db URL --project NAME [--schema]"));
        return ExitUsageOrSystem;
    }
    HeadlessProject project;
    Diagram& diagram = project.diagram;
    Editor& editor = project.editor;
    if (const auto status = loadOnly(given->value(QStringLiteral("--db")),
                                     given->value(QStringLiteral("--project")), editor))
        return *status;

    QTextStream out(stdout);
    const auto captionOf = [&diagram](int element, int connector) {
        if (diagram.isConnector(connector)) element = diagram.connector(connector).first;
        return diagram.isElement(element) ? diagram.element(element).Caption : QString();
    };
    bool converts = !diagram.view.project.draft;
    // Captions are the user's own text: each line is written terminal-safe.
    const auto line = [&out](const QString& text) { out << terminalLine(text) << '\n'; };
    if (!converts) line(draftProjectMessage(diagram.view.project.name));
    for (const DiagramProblem& problem : findProblems(diagram)) {
        converts = converts && problem.isNote();
        line(captionOf(problem.element, problem.connector) + QStringLiteral(": ") +
             problem.message);
    }
    for (const DiagramWarning& warning : findWarnings(diagram))
        line(captionOf(warning.element, warning.connector) + QStringLiteral(": ") +
             warning.message);
    if (schema) {
        const RelationalModel model = mapDiagram(diagram);
        const auto references = columnReferences(model);
        for (size_t r = 0; r < model.relations.size(); ++r) line(schemaLine(model, r, references));
    }
    return converts ? ExitWritten : ExitRefused;
}
