#pragma once

#include <cstdint>

namespace quillory {

class Application;

// The pictures shown before the main menu: the distributor's logo, when one lies beside the
// program, then the studio's picture, each fading in over black, staying a moment and
// darkening again. Each step sets the step code of the next and starts the fade whose end
// runs it.
class StartupPictures {
public:
    // The step codes of the start-up pictures.
    enum Step : int32_t {
        StepFadeInStudio = 29,
        StepStudioShown = 30,
        StepBegun = 31,
        StepDistributorShown = 32,
        StepDone = 33,
    };

    explicit StartupPictures(Application& application)
        : m_application(application)
    {
    }

    // Starts the pictures, fading in from black.
    void begin();
    // Runs start-up step `step`; other numbers do nothing.
    void runStep(int32_t step);

private:
    Application& m_application;
};

}
