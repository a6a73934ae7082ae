#include "commandline.h"

#include <QFileInfo>
#include <cstdio>
#include <optional>

#include "convert.h"
#include "editor.h"
#include "projectstore.h"
#include "settingskey.h"
#include "settingvalues.h"

namespace {

void printError(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

// Messages of validation and loading go to stderr; nothing is ever asked.
class StderrPrompts : public Prompts {
public:
    void message(const QString& text) override { printError(text); }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<OleColor> chooseColour(OleColor) override { return std::nullopt; }
    bool confirm(const QString&) override { return true; }
    SaveChoice askToSave(const QString&) override { return SaveChoice::Discard; }
};

struct ConvertOptions {
    QString db, project, output;
    std::optional<int> fkpk;
};

// Parses the options; on a usage error returns nullopt after printing why.
std::optional<ConvertOptions> parseConvertOptions(const QStringList& arguments) {
    ConvertOptions options;
    bool haveDb = false, haveProject = false, haveOutput = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (i + 1 >= arguments.size()) {
            printError(QStringLiteral("relvane convert: %1 needs a value").arg(option));
            return std::nullopt;
        }
        const QString value = arguments[++i];
        if (option == QLatin1String("--db")) {
            options.db = value;
            haveDb = true;
        } else if (option == QLatin1String("--project")) {
            options.project = value;
            haveProject = true;
        } else if (option == QLatin1String("--output")) {
            options.output = value;
            haveOutput = true;
        } else if (option == QLatin1String("--fkpk")) {
            if (value != QLatin1String("0") && value != QLatin1String("1")) {
                printError(QStringLiteral("relvane convert: --fkpk takes 0 or 1"));
                return std::nullopt;
            }
            options.fkpk = value.toInt();
        } else {
            printError(QStringLiteral("relvane convert: unknown option %1").arg(option));
            return std::nullopt;
        }
    }
    if (!haveDb || !haveProject || !haveOutput || options.output.isEmpty()) {
        printError(QStringLiteral(
            "usage: relvane convert --db URL --project NAME --output FILE.xlsx [--fkpk 0|1]"));
        return std::nullopt;
    }
    return options;
}

// The arrow style the settings ask for; their first-run value when unset or unreadable.
int fkpkSetting() {
    SettingsKey key(defaultSettingsFileName());
    if (!key.exists()) return 1;
    return settingToInt16(key.read(QStringLiteral("FKPK"))).value_or(1);
}

}  // namespace

QString commandLineHelp() {
    return QStringLiteral(
        "Usage: relvane [command]\n"
        "\n"
        "Without a command, starts the Relvane ER diagram editor.\n"
        "\n"
        "Commands:\n"
        "  convert --db URL --project NAME --output FILE.xlsx [--fkpk 0|1]\n"
        "              load project NAME from the database URL, validate it and write its\n"
        "              relational model to FILE.xlsx. URL: a path ending in .db or sqlite:PATH\n"
        "              (an SQLite file), or postgresql://USER[:PASSWORD]@HOST[:PORT]/DBNAME.\n"
        "              --fkpk 1 draws foreign keys as elbowed arrows, 0 as straight ones\n"
        "              (default: the FKPK setting). Exit status 0: written; 1: validation\n"
        "              failed or no such project; 2: usage error, unreachable database or\n"
        "              unwritable file.\n"
        "  --help      show this help\n"
        "  --version   show the program's version\n");
}

int runConvertCommand(const QStringList& arguments) {
    const std::optional<ConvertOptions> options = parseConvertOptions(arguments);
    if (!options) return ExitUsageOrSystem;

    const ProjectStore store(options->db);
    if (!store.isValid()) {
        printError(store.check().text());
        return ExitUsageOrSystem;
    }
    Diagram diagram;
    diagram.settings.PresentStyle = 1;  // conversion reads min,max participations
    StderrPrompts prompts;
    Editor editor(diagram, prompts);
    const ProjectStore::LoadResult loaded = store.loadInto(editor, options->project);
    switch (loaded.status) {
        case ProjectStore::LoadResult::Status::NotFound:
            printError(noSuchProjectMessage());
            return ExitRefused;
        case ProjectStore::LoadResult::Status::Failed:
            printError(loaded.error.text());
            return ExitUsageOrSystem;
        case ProjectStore::LoadResult::Status::Loaded:
            break;
    }
    for (const QString& step : loaded.failedSteps) printError(step);
    if (loaded.skippedRows > 0) printError(skippedRowsMessage(loaded.skippedRows));

    const ConvertResult result =
        convertDiagram(editor, options->output, options->fkpk.value_or(fkpkSetting()));
    switch (result.status) {
        case ConvertResult::Status::Refused:
            // Validation has printed its own message; other refusals carry theirs.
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
