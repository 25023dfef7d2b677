/*
 * Draws a texture, or one cell of it when it is treated as a sheet of equal frames, and animates
 * it by stepping through the cells and fading its alpha. The setters for texture, frame size and
 * sheet origin recount the frames, because update, advanceFrame and stillFor rely on that count.
 * The update method runs the fade and the frame timer, while render asks frameSource for the
 * current cell. Changes that show call invalidateSelf so that the widget is redrawn.
 */
#include "xui/Image.h"

#include "platform/Painter.h"
#include "platform/SurfaceLayers.h"
#include "xui/AttributeContext.h"

#include <algorithm>
#include <cstdlib>

namespace quillory {

Image::Image()
    : Image(Kind)
{
}

Image::Image(ElementKind kind)
    : Widget(kind)
{
}

Image::~Image() = default;

bool Image::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

void Image::onAnimationEnd()
{
}

void Image::setTexture(Surface* texture)
{
    m_texture = texture;
    countFrames();
    invalidateSelf();
}

void Image::setAlpha(float alpha)
{
    if (alpha != m_fade.value())
        invalidateSelf();
    m_fade.setValue(std::clamp(alpha, 0.0f, 1.0f));
    const float applied = m_fade.value();
    // The alpha is written to the texture itself, so another image using the same texture is
    // affected too. Fractions are cut off: 0.5 becomes 127.
    if (m_texture)
        m_texture->setAlpha(applied >= 1.0f ? 255 : static_cast<int>(applied * 255.0f));
}

void Image::fadeTo(float target, float seconds)
{
    m_fade.start(target, seconds);
}

void Image::setFrameSize(int width, int height)
{
    m_frameWidth = width;
    m_frameHeight = height;
    countFrames();
    invalidateSelf();
}

void Image::setSheetOrigin(int x, int y)
{
    m_sheetX = x;
    m_sheetY = y;
    countFrames();
    invalidateSelf();
}

int Image::effectiveFrameWidth() const
{
    if (m_frameWidth > 0)
        return m_frameWidth;
    return m_texture ? m_texture->width() : 0;
}

int Image::effectiveFrameHeight() const
{
    if (m_frameHeight > 0)
        return m_frameHeight;
    return m_texture ? m_texture->height() : 0;
}

void Image::countFrames()
{
    int frameWidth = effectiveFrameWidth();
    int frameHeight = effectiveFrameHeight();
    if (!m_texture || frameWidth <= 0 || frameHeight <= 0) {
        m_frameCount = 0;
        return;
    }
    // Only whole cells from the origin on count: a 100 by 64 texture with origin 0, 0 and 32 by 32
    // frames has 2 rows of 3, so 6 frames. An origin past the edge gives 0.
    int rows = std::max(0, (m_texture->height() - m_sheetY) / frameHeight);
    int columns = std::max(0, (m_texture->width() - m_sheetX) / frameWidth);
    m_frameCount = rows * columns;
}

void Image::setFrame(int index)
{
    if (index == -1 && m_frameCount > 0) {
        // The generator's 15-bit draw scaled to the frames; its top value would land one
        // past the last frame, so the result is kept inside.
        int draw = std::rand() & 0x7FFF;
        // With 10 frames, a draw of 16383 gives about 4.9998, cut to frame 4.
        index = std::min(m_frameCount - 1, static_cast<int>(draw * (m_frameCount / 32767.0)));
    }
    m_currentFrame = index;
    invalidateSelf();
}

void Image::restartFrames()
{
    m_currentFrame = 0;
    m_backward = false;
    // Gives frame 0 a full interval before the next step.
    m_frameTimer = 0.0f;
    invalidateSelf();
}

// Without wrapping, the direction turns at both ends: 4 frames run 0 1 2 3 3 2 1 0 1, the last one
// lasting two steps. onAnimationEnd is called before the index moves, so it still sees the last
// frame, or frame 1 on the way back.
void Image::advanceFrame()
{
    if (m_frameCount <= 1) {
        m_currentFrame = 0;
        invalidateSelf();
        return;
    }
    if (!m_backward) {
        if (m_currentFrame == m_frameCount - 1)
            onAnimationEnd();
        m_currentFrame += 1;
        if (m_currentFrame >= m_frameCount) {
            if (m_loopMode == LoopMode::Wrap) {
                m_currentFrame = 0;
            } else {
                m_backward = true;
                m_currentFrame = m_frameCount - 1;
            }
        }
    } else {
        if (m_currentFrame == 1)
            onAnimationEnd();
        m_currentFrame -= 1;
        if (m_currentFrame < 0) {
            if (m_loopMode == LoopMode::Wrap) {
                m_currentFrame = m_frameCount - 1;
            } else {
                m_backward = false;
                m_currentFrame = 1;
            }
        }
    }
    invalidateSelf();
}

void Image::update(float dt)
{
    if (std::optional<float> alpha = m_fade.step(dt))
        setAlpha(*alpha);
    if (m_frameCount >= 1 && m_frameInterval > 0.0f) {
        m_frameTimer += dt;
        // A long step can advance several frames, and the remainder stays on the timer: 0.25
        // seconds at an interval of 0.1 moves two frames and leaves 0.05.
        while (m_frameTimer >= m_frameInterval) {
            m_frameTimer -= m_frameInterval;
            advanceFrame();
        }
    }
}

float Image::stillFor() const
{
    if (m_fade.isRunning())
        return 0.0f;
    // The same test as in update; the two must change together, or frames would be due while the
    // image reports itself still. An interval of 0.1 with 0.04 on the timer gives 0.06.
    if (m_frameCount >= 1 && m_frameInterval > 0.0f)
        return std::max(m_frameInterval - m_frameTimer, 0.0f);
    return StillForever;
}

// The rotated copy is built once here so that render only has to blit it; at 0 degrees render
// ignores it.
void Image::setRotation(float degrees)
{
    m_rotation = degrees;
    m_rotated.release();
    // The rotated copy makes the same pixels as SDL_gfx, faster for 32-bit textures.
    if (m_texture && m_texture->surface())
        m_rotated.replace(rotoZoomedCopy(*m_texture, degrees, 1.0, 1.0));
    invalidateSelf();
}

Rect Image::frameSource() const
{
    int frameWidth = effectiveFrameWidth();
    int frameHeight = effectiveFrameHeight();
    if (!m_texture || frameWidth <= 0 || frameHeight <= 0)
        return {};
    int columns = (m_texture->width() - m_sheetX) / frameWidth;
    if (columns <= 0)
        return {};
    int frame = std::max(0, m_currentFrame);
    // Frames are numbered row by row: with 3 columns of 32 by 32 cells and origin 0, 0, frame 4
    // lies in column 1, row 1, at 32, 32.
    return { m_sheetX + (frame % columns) * frameWidth, m_sheetY + (frame / columns) * frameHeight,
        frameWidth, frameHeight };
}

void Image::render(Painter& painter)
{
    Rect source = frameSource();
    // A missing texture also gives an empty source, so m_texture is not null past this point.
    if (source.isEmpty())
        return;
    if (m_rotation != 0.0f && m_rotated.surface()) {
        source.w = m_rotated.width();
        source.h = m_rotated.height();
        painter.blit(m_rotated, source, x(), y());
        return;
    }
    painter.blit(*m_texture, source, x(), y());
}

namespace {

void applyImageAttributes(AttributeContext& a)
{
    auto& image = static_cast<Image&>(a.element);
    image.setTexture(a.texture("tex"));
    if (a.has("framew") && a.has("frameh"))
        image.setFrameSize(a.coordinate("framew"), a.coordinate("frameh"));
    // Must follow setTexture, since it is handed the texture the image now holds.
    applyAutomaticSize(a, image, { image.texture() });
}

int imageHitTextures(const Widget& widget, const Surface* textures[2])
{
    textures[0] = static_cast<const Image&>(widget).texture();
    return 1;
}

}

const ElementClass Image::elementClass { "", "image", Image::Kind, createElement<Image>, applyImageAttributes, nullptr,
    imageHitTextures };

}
