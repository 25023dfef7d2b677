#pragma once

#include <string>

namespace quillory {

class CheckReport;
class DocumentModel;

// Finds the numbers of a document that the game brings into range or refuses when it
// reads them: positions, sizes, offsets and spacings beyond the coordinate limit, and in
// a level, card values, stock sizes and board sizes beyond what a level may hold. Each is
// a problem of its own, so the check never calls a document sound that the game alters.
void checkNumbers(CheckReport& report, const std::string& name, const DocumentModel& model, bool isLevel);

}
