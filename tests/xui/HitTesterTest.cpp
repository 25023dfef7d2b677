/*
 * Checks which widget a hit tester returns for a point. The tests stack overlapping widgets in a
 * document, where a later one lies in front of an earlier one, and pick points that tell them
 * apart. The plain tester goes by rectangles alone, while the pixel tester also weighs what kind
 * of widget it meets and whether there is a picture to hit.
 */
#include "cards/Card.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/HitTester.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

struct KindWidget : Widget {
    ElementKind extra;
    KindWidget(ElementKind own, ElementKind alsoAnswered, Rect rect)
        : Widget(own), extra(alsoAnswered)
    {
        setRect(rect, Notify::No);
    }
    bool isKindOf(ElementKind kind) const override { return kind == extra || Widget::isKindOf(kind); }
};

struct Playlist : Container {
    explicit Playlist(Rect rect)
        : Container(123)
    {
        setAutoBounds(false, false, false, false);
        setRect(rect, Notify::No);
    }
    bool isKindOf(ElementKind kind) const override { return kind == 123 || Container::isKindOf(kind); }
};

}

TEST(HitTester, PlainTesterUsesRectanglesFrontToBack)
{
    Document document;
    auto* back = new KindWidget(8, 8, { 0, 0, 100, 100 });
    auto* front = new KindWidget(8, 8, { 50, 50, 100, 100 });
    document.add(back);
    document.add(front);
    HitTester plain;
    EXPECT_EQ(plain.pick(&document, 60, 60), front);
    EXPECT_EQ(plain.pick(&document, 10, 10), back);
    EXPECT_EQ(plain.pick(&document, 150, 150), nullptr) << "right and bottom edges are outside";
    // Without the traverse flag the front widget is passed over, so the same point now reaches the
    // one behind it.
    front->clearFlags(FlagTraverse);
    EXPECT_EQ(plain.pick(&document, 60, 60), back);
}

TEST(HitTester, PixelTesterSkipsThePlaylistAndUntexturedWidgets)
{
    Document document;
    auto* behind = new KindWidget(3, 3, { 0, 0, 200, 200 }); // a button: its rectangle counts
    auto* playlist = new Playlist({ 0, 0, 100, 100 });
    playlist->add(new KindWidget(3, 3, { 0, 0, 50, 50 }));
    // A card without a card set has no picture: it is never hit.
    auto* card = new Card;
    card->setRect({ 150, 150, 40, 40 }, Notify::No);
    document.add(behind);
    document.add(playlist);
    document.add(card);
    PixelHitTester tester;
    // The playlist and the button inside it both cover this point, yet the whole branch is skipped
    // and the pick falls through.
    EXPECT_EQ(tester.pick(&document, 10, 10), behind);
    EXPECT_EQ(tester.pick(&document, 160, 160), behind);
    EXPECT_EQ(tester.pick(&document, 250, 250), nullptr);
}
