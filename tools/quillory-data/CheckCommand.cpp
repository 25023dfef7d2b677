/*
 * Checks the documents of a data folder or library, both as parsed markup and as the game's loader
 * sees them. runCheck opens the library and the audio mixer, sorts each entry by its name into a
 * document type and hands it to checkDocument, which parses, loads and then runs the checks that
 * fit the type. All findings go into one CheckReport, which is printed at the end and decides the
 * exit code. The library and the mixer stay open until the last check object is gone.
 */
#include "DataCommand.h"

#include "CheckReport.h"
#include "DocumentModel.h"
#include "EnvironmentCheck.h"
#include "MenuCheck.h"
#include "NumberCheck.h"
#include "QuietStandardError.h"
#include "ResourceCheck.h"
#include "SceneCheck.h"

#include "platform/Audio.h"
#include "platform/ResourceLibrary.h"
#include "xui/XuiLoader.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace quillory {

namespace {

// Declared ahead because the command's record needs the address of the function, while the
// function names the record for its usage line.
int runCheck(const std::vector<std::string>& arguments);

const DataCommand CheckCommand {
    "check",
    "FILE",
    "load every document of a resource library or folder with the game's loader and check what the game relies on",
    runCheck,
};

// Its constructor copies CheckCommand into the command list during static initialisation, so it
// stands below the record it copies.
const DataCommandRegistration registration(CheckCommand);

// None is skipped altogether; Other gets the general resource and number checks but none of its
// own.
enum class DocumentType { None, Environment, Level, Scene, Other };

// Changes only the ASCII letters, so the result does not depend on the locale and bytes of other
// characters stay as they are.
std::string lowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    // The size test comes first because the subtraction would wrap round for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Expects a name already in lower case. "level.kxl" has 9 characters, so more than 9 means at
// least one character between the two parts; for "level12.kxl", with 11, the loop tests positions
// 5 and 6 for digits.
bool isLevelFile(const std::string& lower)
{
    if (lower.compare(0, 5, "level") != 0 || !endsWith(lower, ".kxl") || lower.size() <= 9)
        return false;
    for (size_t i = 5; i < lower.size() - 4; ++i)
        if (lower[i] < '0' || lower[i] > '9')
            return false;
    return true;
}

DocumentType documentType(const std::string& name)
{
    // Data file names are compared without regard to case, as the game looks them up.
    const std::string lower = lowerCase(name);
    // The particular names are tested before the bare suffixes, otherwise envs.kxe and the levels
    // would end up as Other and miss their own checks.
    if (lower == "envs.kxe")
        return DocumentType::Environment;
    if (isLevelFile(lower))
        return DocumentType::Level;
    if (lower.compare(0, 4, "ispy") == 0 && endsWith(lower, ".kxl"))
        return DocumentType::Scene;
    if (endsWith(lower, ".kxe") || endsWith(lower, ".kxl") || endsWith(lower, ".xui"))
        return DocumentType::Other;
    return DocumentType::None;
}

void checkLevel(CheckReport& report, const std::string& name, const DocumentModel& model)
{
    // 104 is the kind that the tag table gives kx:cardboard. Without a board there is no line to
    // point at, hence the 0.
    DocumentModel::Node* board = model.findFirst(104);
    if (!board) {
        report.add(name, 0, "a level file without kx:cardboard installs nothing");
        return;
    }
    for (const char* value : { "seed", "difficulty" })
        if (!board->has(value))
            report.add(name, board->line, std::string("the card board has no ") + value);
}

// Checks one document; false when it is a fragment to be included elsewhere, not a
// document of its own.
bool checkDocument(CheckReport& report, ResourceCheck& resources, const std::string& name, DocumentType type)
{
    const uint8_t* data = nullptr;
    int32_t size = 0;
    if (!ResourceLibrary::instance().findData(name, data, size)) {
        report.add(name, 0, "cannot be read");
        return true;
    }
    DocumentModel model;
    std::string error;
    const bool parsed = model.parse(data, static_cast<size_t>(size), error);
    // Decided before the parse result is looked at: a fragment with several top elements fails to
    // parse and would otherwise be reported as broken.
    if (endsWith(lowerCase(name), ".xui") && !model.startsWithXui())
        return false;
    if (!parsed) {
        report.add(name, 0, "is no xui document: " + error);
        return true;
    }
    std::unique_ptr<Document> loaded;
    {
        // The inner block ends the quiet object right after the loader call, before the checks
        // run.
        QuietStandardError quiet;
        loaded = loadDocumentFromMemory(data, static_cast<size_t>(size));
    }
    if (!loaded) {
        report.add(name, 0, "the game's loader gives no document");
        return true;
    }
    // Reached only when both the parser and the loader accepted the document, so the checks below
    // may dereference the loaded one.
    resources.check(name, model);
    checkNumbers(report, name, model, type == DocumentType::Level);
    if (type == DocumentType::Environment) {
        EnvironmentCheck(report, name, model, *loaded).run();
        MenuCheck(report, name, model).run();
    } else if (type == DocumentType::Level)
        checkLevel(report, name, model);
    else if (type == DocumentType::Scene)
        SceneCheck(report, name, model, *loaded).run();
    return true;
}

int runCheck(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        return commandUsage(CheckCommand);
    ResourceLibrary& library = ResourceLibrary::instance();
    if (!library.open(arguments[0]))
        return commandError("'" + arguments[0] + "' is not a data folder or a valid resource library");

    // Sounds are decoded by the game's mixer on its null output: the check makes no noise
    // and needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!audio::init(-1, audio::OutputFrequency, 0, nullptr)) {
        library.close();
        return commandError("the audio mixer does not start");
    }

    // Declared outside the block below because the resource check is built on it and has to be
    // destroyed first.
    CheckReport report;
    int documents = 0;
    bool environmentSeen = false;
    {
        // The block destroys the resource check before the mixer is shut down and the library
        // closed.
        ResourceCheck resources(report);
        for (const DataEntry& entry : library.dataEntries()) {
            const DocumentType type = documentType(entry.name);
            if (type == DocumentType::None)
                continue;
            // Documents that failed also count here, but the number is printed only when the
            // report is empty.
            if (checkDocument(report, resources, entry.name, type))
                ++documents;
            // Judged by name alone, so a broken environment document is not reported as missing
            // too.
            environmentSeen = environmentSeen || type == DocumentType::Environment;
        }
    }
    if (!environmentSeen)
        report.add("envs.kxe", 0, "the environment document is missing");
    audio::shutdown();
    library.close();

    for (const std::string& line : report.lines())
        std::fprintf(stderr, "%s\n", printableName(line).c_str());
    if (!report.empty())
        return 1;
    std::printf("documents checked: %d, no problems\n", documents);
    // Flushing here brings out a failed write, for example to a full disk, while the exit code can
    // still tell of it.
    return std::fflush(stdout) == 0 ? 0 : commandError("cannot write the result");
}

}

}
