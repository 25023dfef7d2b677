/*
 * Raises the picture's alpha by one step a call and returns the armed command once, when the fade
 * completes.
 */
#include "app/PictureFader.h"

#include "xui/Image.h"

namespace quillory {

void PictureFader::arm(int command)
{
    m_command = command;
    m_armed = true;
}

std::optional<int> PictureFader::advance()
{
    if (!m_armed || !m_picture)
        return std::nullopt;
    m_picture->setFlags(FlagRender, true);
    if (1.0f - m_picture->alpha() < m_step) {
        m_picture->setAlpha(1.0f);
        m_armed = false;
        // A changed step holds for one fade only.
        m_step = DefaultStep;
        return m_command;
    }
    m_picture->setAlpha(m_picture->alpha() + m_step);
    return std::nullopt;
}

}
