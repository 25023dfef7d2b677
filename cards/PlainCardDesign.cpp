/*
 * Creates a blank surface for each slot listed in the constructor and enters it in the card set.
 * The set only points at the surfaces, which this object owns, so it must not be used after the
 * design is gone.
 */
#include "cards/PlainCardDesign.h"

namespace quillory {

PlainCardDesign::PlainCardDesign()
{
    for (int slot : { CardSlot::Back, CardSlot::Front, CardSlot::Hover, CardSlot::Joker, CardSlot::Key,
             CardSlot::KeyBack, CardSlot::Lock, CardSlot::Magnet })
        make(slot, 52, 80);
    make(CardSlot::Select, 60, 88);
    for (int slot : { CardSlot::Jack, CardSlot::Queen, CardSlot::King })
        make(slot, 44, 152);
    make(CardSlot::Values, 26, 195);
    make(CardSlot::Suits, 12, 60);
    for (int slot : { CardSlot::JokerSelect, CardSlot::KeySelect, CardSlot::MagnetSelect })
        make(slot, 52 * 6, 80);
    make(CardSlot::KeyLockAnim, 52 * 18, 80);
    make(CardSlot::PilePlate, 62, 90);
    make(CardSlot::ReservePlate, 62, 90);
    make(CardSlot::UndoPlate, 64, 92);
    make(CardSlot::UndoBar, 64, 92);
}

void PlainCardDesign::make(int slot, int width, int height)
{
    // Each surface has its own allocation, so the pointers in the set stay good when the vector
    // grows.
    m_textures.push_back(std::make_unique<Surface>(Surface::createCanvas(width, height)));
    m_set.setSlot(slot, m_textures.back().get());
}

}
