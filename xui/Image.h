#pragma once

#include "platform/AlphaFade.h"
#include "xui/ElementClass.h"
#include "platform/Surface.h"
#include "xui/Widget.h"

namespace quillory {

// How a sprite-sheet animation continues at its last frame.
enum class LoopMode : int {
    Wrap = 0,     // back to the first frame
    PingPong = 1, // turn round and run backwards
};

// The size of one frame of a sprite sheet.
struct FrameSize {
    int width { 0 };
    int height { 0 };
};

// A texture, or one frame of a sprite sheet that can animate, fade and rotate.
class Image : public Widget {
public:
    static constexpr ElementKind Kind = 8;
    static const ElementClass elementClass;

    Image();
    ~Image() override;
    bool isKindOf(ElementKind kind) const override;

    void update(float dt) override;
    float stillFor() const override;
    void render(Painter& painter) override;

    // Called when the animation reaches its last frame (forwards) or its first (backwards).
    virtual void onAnimationEnd();

    // The texture belongs to the document; the image only refers to it.
    void setTexture(Surface* texture);
    Surface* texture() const { return m_texture; }

    // The alpha lives in the shared texture: every image using it shows the value set last.
    void setAlpha(float alpha);
    float alpha() const { return m_fade.value(); }
    // Moves the alpha to `target` over `seconds`, accelerating towards the end.
    void fadeTo(float target, float seconds);
    bool fading() const { return m_fade.isRunning(); }

    // 0 for either side means the whole texture.
    void setFrameSize(int width, int height);
    FrameSize frameSize() const { return { m_frameWidth, m_frameHeight }; }
    void setSheetOrigin(int x, int y);
    int sheetX() const { return m_sheetX; }
    int sheetY() const { return m_sheetY; }
    int frameCount() const { return m_frameCount; }
    // Index -1 picks a random frame.
    void setFrame(int index);
    int currentFrame() const { return m_currentFrame; }
    void advanceFrame();
    // Seconds per frame; the animation runs while it is above 0.
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    float frameInterval() const { return m_frameInterval; }
    void setLoopMode(LoopMode mode) { m_loopMode = mode; }
    LoopMode loopMode() const { return m_loopMode; }
    bool runsBackward() const { return m_backward; }
    // Starts the frames over: the first frame, running forwards, with the frame timer at 0.
    void restartFrames();

    void setRotation(float degrees);
    float rotation() const { return m_rotation; }

    // Where the current frame is cut from the texture.
    Rect frameSource() const;

protected:
    explicit Image(ElementKind kind);

private:
    void countFrames();
    int effectiveFrameWidth() const;
    int effectiveFrameHeight() const;

    Surface* m_texture { nullptr };
    int m_sheetX { 0 };
    int m_sheetY { 0 };
    AlphaFade m_fade;
    int m_frameWidth { 0 };
    int m_frameHeight { 0 };
    int m_frameCount { 0 };
    float m_frameInterval { 0.0f };
    float m_frameTimer { 0.0f };
    float m_rotation { 0.0f };
    Surface m_rotated;
    bool m_backward { false };
    LoopMode m_loopMode { LoopMode::Wrap };
    int m_currentFrame { 0 };
};

}
