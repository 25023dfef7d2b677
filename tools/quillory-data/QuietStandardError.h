#pragma once

namespace quillory {

// Sends standard error to /dev/null for the lifetime of the object. The image decoders
// print their own complaints about a broken file there; the check reports each broken file
// in one line of its own instead. A sanitizer's report is never hidden: while the stream is
// quiet, sanitizers write to the saved stream.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();

    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved { -1 };
};

}
