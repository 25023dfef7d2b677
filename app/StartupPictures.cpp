#include "app/StartupPictures.h"

#include "adventure/StageRoute.h"
#include "app/Application.h"
#include "app/ShowElement.h"
#include "xui/Image.h"

namespace quillory {

namespace {

    // How long a start-up picture stays before the screen darkens, and how fast it fades in.
    constexpr float PictureShowSeconds = 2.4f;
    constexpr float PictureFadeSpeed = 0.05f;

}

void StartupPictures::begin()
{
    Application& app = m_application;
    // The pictures show only through their own fades, so the first frames stay black
    // instead of flashing a picture before the screen has darkened.
    for (Image* picture : app.elements().pictures)
        hideElement(picture);
    app.setStepCode(StepBegun);
    app.setPendingMenuMusic(false);
    app.fadeScreenOut(&Application::continueSequence, &app);
}

void StartupPictures::runStep(int32_t step)
{
    Application& app = m_application;
    Transition& transition = app.transition();
    const EnvironmentElements& elements = app.elements();
    Image* studio = elements.pictures[0];
    Image* distributor = elements.pictures[1];
    switch (step) {
    case StepBegun:
        if (!distributor) {
            // A document with a single picture still reaches the menu.
            app.setStepCode(StepFadeInStudio);
            runStep(StepFadeInStudio);
            return;
        }
        if (!distributor->texture() || distributor->texture()->width() <= 0) {
            // No distributor's logo beside the program: straight on to the studio, without
            // the pause that would have kept the logo on the screen, so that no seconds of
            // black come before the studio's picture.
            app.setStepCode(StepFadeInStudio);
            runStep(StepFadeInStudio);
            return;
        }
        transition.setDelay(PictureShowSeconds);
        app.setStepCode(StepDistributorShown);
        distributor->setPosition((800 - distributor->width()) / 2, (600 - distributor->height()) / 2);
        // Shown before the fade, so that it stays on the screen when the fade gives the
        // picture its flags back.
        showElement(distributor);
        transition.startElement(distributor, 0.0f, 1.0f, OverlayGrowingHalf,
            &Application::continueSequence, &app, Centring::No, PictureFadeSpeed);
        break;
    case StepDistributorShown:
        transition.setDelay(PictureShowSeconds);
        if (distributor) {
            app.setStepCode(StepFadeInStudio);
            app.fadeScreenOut(&Application::continueSequence, &app);
        }
        break;
    case StepFadeInStudio:
        app.setStepCode(StepStudioShown);
        // The distributor's picture has faded to black; it must not show behind the studio's.
        hideElement(distributor);
        if (!studio) {
            runStep(StepStudioShown);
            return;
        }
        showElement(studio);
        transition.startElement(studio, 0.0f, 1.0f, OverlayGrowingHalf,
            &Application::continueSequence, &app, Centring::No, PictureFadeSpeed);
        break;
    case StepStudioShown:
        app.setStepCode(StepDone);
        transition.setDelay(PictureShowSeconds);
        app.fadeScreenOut(&Application::continueSequence, &app);
        break;
    case StepDone:
        hideElement(studio);
        hideElement(distributor);
        if (app.fullScreenState())
            showElement(elements.exitFullScreenImage);
        app.setPendingMenuMusic(true);
        if (!elements.mainMenu) {
            // A document without a main menu opens on the first card stage instead.
            app.setPendingMenuMusic(false);
            app.loadStage(FirstStage);
            app.setMode(CardGame);
            break;
        }
        app.setMode(MainMenu);
        break;
    default:
        break;
    }
}

}
