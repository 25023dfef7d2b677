/*
 * Loads small documents through the real loader and checks that attributes reach the widgets they
 * belong to. The fixture writes three pictures to a temporary folder and opens it as the resource
 * library; its load function then wraps a test's markup in a document that already declares
 * textures, a font and a sound. Each test looks its widgets up by kind and compares sizes,
 * references and values, many of which follow from the picture sizes.
 */
#include "platform/Font.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Button.h"
#include "xui/CheckBox.h"
#include "xui/Clock.h"
#include "xui/Document.h"
#include "xui/EditBox.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/ListBox.h"
#include "xui/RadioButton.h"
#include "xui/Score.h"
#include "xui/Scroll.h"
#include "xui/Sfx.h"
#include "xui/Slider.h"
#include "xui/VolumeSlider.h"
#include "xui/XuiLoader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace quillory;

namespace {

// A data folder with three plain pictures (40 by 20, 30 by 50 and a 10 by 20 knob), opened
// as the resource library for the length of the test.
class WidgetLoading : public ::testing::Test {
protected:
    // Writes the pictures before the library is opened on their folder. A failed assertion here
    // keeps the test body from running.
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("quillory-widgets-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        savePicture("w40h20.bmp", 40, 20);
        savePicture("w30h50.bmp", 30, 50);
        savePicture("w10h20.bmp", 10, 20);
        ASSERT_TRUE(ResourceLibrary::instance().open(m_folder.string()));
    }

    // Closes the shared library before its folder is deleted, so the next test can open its own.
    void TearDown() override
    {
        ResourceLibrary::instance().close();
        std::filesystem::remove_all(m_folder);
    }

    // The resources stand in front of the body because a reference finds only elements declared
    // earlier. The body lands in an 800 by 600 container at the origin, so positions in the tests
    // need no conversion.
    std::unique_ptr<Document> load(const std::string& body)
    {
        std::string text = R"(<xui>
            <texture id="wide" uri="w40h20.bmp"/>
            <texture id="tall" uri="w30h50.bmp"/>
            <texture id="knob" uri="w10h20.bmp"/>
            <font id="f" tex="wide"/>
            <sfx id="s" uri="missing.wav"/>
            <container x="0" y="0" w="800" h="600">)"
            + body + "</container></xui>";
        return loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }

    // Returns the first element of the kind in the document, or null when there is none, so
    // callers assert on the result before using it. The cast is unchecked and relies on the kind
    // matching the class.
    template <class T>
    static T* first(Document* document)
    {
        return static_cast<T*>(Finder::findFirst(document, T::Kind));
    }

private:
    void savePicture(const char* name, int width, int height)
    {
        // Here the canvas stays a plain SDL surface with no owner object, so it has to be freed
        // below once the picture is saved.
        SDL_Surface* picture = Surface::createCanvas(width, height);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, 255));
        SDL_SaveBMP(picture, (m_folder / name).string().c_str());
        SDL_FreeSurface(picture);
    }

    std::filesystem::path m_folder;
};

}

TEST_F(WidgetLoading, Button)
{
    auto document = load(R"xml(<button x="5" y="6" texnormal="wide" texhover="tall" caption="Go" font="f" sfx="s"
        captionoffsetx="2" captionoffsety="3" globalcaptionoffsetx="-1"/>)xml");
    ASSERT_TRUE(document);
    auto* button = first<Button>(document.get());
    ASSERT_TRUE(button);
    // Width and height are each the largest among the textures: max(40, 30) by max(20, 50).
    EXPECT_EQ(button->rect(), Rect(5, 6, 40, 50)) << "the size of the largest textures";
    ASSERT_TRUE(button->texture(0));
    EXPECT_EQ(button->texture(0)->width(), 40);
    EXPECT_EQ(button->texture(1), button->texture(3)) << "the hover texture serves pressed-outside too";
    // The pressed state has no texture of its own and, unlike pressed-outside, doesn't borrow the
    // hover texture.
    EXPECT_EQ(button->texture(2), nullptr);
    EXPECT_EQ(button->caption(), "Go");
    EXPECT_TRUE(button->font());
    // The sound is the document's "sfx" element (none while that tag is not registered).
    EXPECT_EQ(static_cast<Element*>(button->pressSound()), Finder::findFirst(document.get(), Sfx::Kind));
}

TEST_F(WidgetLoading, CheckBoxFrameImageLabel)
{
    auto document = load(R"xml(
        <checkbox texoff="wide" texon="tall" w="25"/>
        <frame color="rgba(10, 20, 30, 40)" w="5" h="5"/>
        <frame w="5" h="5"/>
        <image tex="tall" framew="10" frameh="25"/>
        <image tex="tall" framew="10"/>
        <label caption="Hello" font="f" halign="center" valign="bottom"/>)xml");
    ASSERT_TRUE(document);
    auto* box = first<CheckBox>(document.get());
    ASSERT_TRUE(box);
    // The given width of 25 wins over the textures, while the missing height comes from the taller
    // one, 50.
    EXPECT_EQ(box->rect(), Rect(0, 0, 25, 50));
    EXPECT_EQ(box->hitArea(), Rect(0, 0, 25, 50)) << "the hit area follows the automatic size";

    auto* coloured = first<Frame>(document.get());
    ASSERT_TRUE(coloured);
    EXPECT_EQ(coloured->red(), 10);
    EXPECT_EQ(coloured->blue(), 30);
    EXPECT_EQ(coloured->alpha(), 40);
    auto* plain = static_cast<Frame*>(Finder::findNth(document.get(), Frame::Kind, 1));
    // A frame without a colour is opaque.
    EXPECT_EQ(plain->alpha(), 255);

    auto* sheet = first<Image>(document.get());
    ASSERT_TRUE(sheet);
    // The 30 by 50 texture holds 30 / 10 = 3 columns and 50 / 25 = 2 rows of frames.
    EXPECT_EQ(sheet->frameCount(), 6);
    EXPECT_EQ(sheet->rect(), Rect(0, 0, 30, 50)) << "the whole texture, not the frame size";
    auto* halfSheet = static_cast<Image*>(Finder::findNth(document.get(), Image::Kind, 1));
    EXPECT_EQ(halfSheet->frameCount(), 1) << "a frame size needs both attributes";

    auto* label = first<Label>(document.get());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->caption(), "Hello");
    EXPECT_TRUE(label->font());
    // Alignments are stored as keyword positions: "center" is 1 and "bottom" is 2.
    EXPECT_EQ(label->horizontalAlignment(), 1);
    EXPECT_EQ(label->verticalAlignment(), 2);
}

TEST_F(WidgetLoading, SlidersAndScroll)
{
    auto document = load(R"xml(
        <slider type="discrete" min="0" max="4" value="2" texback="wide" texnob="knob" clicknobsfx="s"/>
        <kx:slider typevalue="1" min="0" max="100" value="50" texback="wide" texnob="knob"/>
        <kx:scroll type="discrete" min="0" max="10" value="3" texback="tall" texnob="knob"/>)xml");
    ASSERT_TRUE(document);
    auto* slider = first<Slider>(document.get());
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->kind(), Slider::Kind);
    EXPECT_EQ(slider->type(), SliderType::Discrete);
    EXPECT_EQ(slider->value(), 2);
    // The knob travels the back texture's width less its own, 40 - 10 = 30 pixels; value 2 of 0 to
    // 4 is half of that, 15.
    EXPECT_EQ(slider->knobOffset(), 15);
    EXPECT_EQ(slider->rect(), Rect(0, 0, 40, 20));

    auto* volume = first<VolumeSlider>(document.get());
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->volumeKind(), 1);
    EXPECT_EQ(volume->value(), 50) << "the slider set runs first for the game tag";
    // Value 50 of 0 to 100 is again half of the 30 pixels of travel.
    EXPECT_EQ(volume->knobOffset(), 15);

    auto* scroll = first<Scroll>(document.get());
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->type(), SliderType::Discrete);
    EXPECT_EQ(scroll->maximum(), 10);
    EXPECT_EQ(scroll->value(), 3);
    // The scroll, too, takes its size from the back texture, here the tall one.
    EXPECT_EQ(scroll->rect(), Rect(0, 0, 30, 50));
}

TEST_F(WidgetLoading, TextWidgetsAndValueDisplays)
{
    auto document = load(R"xml(
        <kx:editbox font="f" caption="Anna" caretcursor="wide" x="1" y="2" w="100" h="30"/>
        <kx:listbox font="f" highlight="wide" w="100" h="60"/>
        <kx:clock font="f"/>
        <kx:score font="f"/>
        <kx:radiobutton><checkbox/><checkbox/></kx:radiobutton>)xml");
    ASSERT_TRUE(document);
    auto* edit = first<EditBox>(document.get());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), "Anna");
    EXPECT_TRUE(edit->font());
    // A given size is kept as it stands.
    EXPECT_EQ(edit->rect(), Rect(1, 2, 100, 30));
    auto* list = first<ListBox>(document.get());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->font());
    auto* clock = first<Clock>(document.get());
    ASSERT_TRUE(clock);
    EXPECT_TRUE(clock->font());
    auto* score = first<Score>(document.get());
    ASSERT_TRUE(score);
    EXPECT_TRUE(score->font());
    auto* radio = first<RadioButton>(document.get());
    ASSERT_TRUE(radio);
    // Both check boxes became children of the radio button, which takes children because it also
    // answers the container kind, 5.
    EXPECT_EQ(radio->count(), 2);
    EXPECT_TRUE(radio->isKindOf(5));
}

TEST_F(WidgetLoading, MissingOrWrongReferencesGiveNone)
{
    // Each reference fails for another reason: "f" is a font where a texture is wanted, "wide" is
    // a texture where a font is wanted, "nothing" is no id at all, and "later" is declared after
    // the image that names it. Loading goes on in each case and leaves the reference null.
    auto document = load(R"xml(
        <button texnormal="f" font="wide" sfx="nothing"/>
        <image tex="later"/>
        <texture id="later" uri="w40h20.bmp"/>
        <slider min="0" max="0" value="7"/>)xml");
    ASSERT_TRUE(document);
    auto* button = first<Button>(document.get());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->texture(0), nullptr);
    EXPECT_EQ(button->font(), nullptr);
    EXPECT_EQ(button->pressSound(), nullptr);
    // With no texture there is nothing to take a size from, so it stays zero.
    EXPECT_EQ(button->rect(), Rect(0, 0, 0, 0));
    auto* image = first<Image>(document.get());
    EXPECT_EQ(image->texture(), nullptr);
    EXPECT_EQ(image->rect(), Rect(0, 0, 0, 0));
    auto* slider = first<Slider>(document.get());
    // A range from 0 to 0 brings the value 7 to 0, and the knob stays at the start although there
    // is no span to divide by.
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(slider->knobOffset(), 0);
}
