/*
 * Tests how the player moves from one music track to the next. A request makes a track the next
 * one; the old track first fades out and stops, then the new one starts, fades in and becomes
 * current. Pausing and resuming use the same fades. The tests make a request, let audio time pass
 * with playFor and compare the player's state with the volume and position of the streams. The
 * fades take 0.1 s, so waits just under or over that show the steps in between. One test loads the
 * player and its tracks from a document instead.
 */
#include "platform/AudioFixtures.h"
#include "platform/DataPackFixture.h"
#include "platform/ResourceLibrary.h"
#include "xui/AudioStream.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/MusicPlayer.h"
#include "xui/MusicTrack.h"
#include "xui/Sfx.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Three tracks on looping ramp streams, 0.1 s fades both ways.
class MusicPlayerTest : public AudioTest {
protected:
    void SetUp() override
    {
        // The base fixture's set-up runs first, before any stream is loaded.
        AudioTest::SetUp();
        m_music = rampWav(44100);
        const char* names[] = { "mainmenu", "ispy", "solitaire1" };
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(m_streams[i].loadFromMemory(m_music.data(), size32(m_music)));
            m_tracks[i].setName(names[i]);
            m_tracks[i].setAudioStream(&m_streams[i]);
            m_player.addTrack(&m_tracks[i]);
        }
        m_player.setFadeInInterval(0.1f);
        m_player.setFadeOutInterval(0.1f);
    }

    MusicTrack* track(size_t i) { return &m_tracks[i]; }
    AudioStream& stream(size_t i) { return m_streams[i]; }
    uint64_t position(size_t i) { return audio::channelGetPosition(m_streams[i].stream()); }
    float volume(size_t i) { return audio::channelGetVolume(m_streams[i].stream()); }

    // Members are destroyed in reverse order: the player goes first, then the tracks it points to,
    // then their streams, and the sample bytes last. Keep this order when adding members.
    Bytes m_music;
    std::array<AudioStream, 3> m_streams;
    std::array<MusicTrack, 3> m_tracks;
    MusicPlayer m_player;
};

TEST_F(MusicPlayerTest, TracksAreKeptInOrder)
{
    EXPECT_EQ(m_player.trackCount(), 3);
    EXPECT_EQ(m_player.trackAt(0), track(0));
    EXPECT_EQ(m_player.trackAt(2), track(2));
    EXPECT_EQ(m_player.trackAt(3), nullptr);
    EXPECT_EQ(m_player.trackAt(-1), nullptr);
    // A null track is ignored and takes no place in the list.
    m_player.addTrack(nullptr);
    EXPECT_EQ(m_player.trackCount(), 3);
    EXPECT_TRUE(m_player.isKindOf(19));
    EXPECT_TRUE(track(0)->isKindOf(20));
}

TEST_F(MusicPlayerTest, FirstTrackFadesInAndThenBecomesCurrent)
{
    m_player.playByName("mainmenu");
    // While it fades in, a track is still only the next one. It becomes current when the fade is
    // complete, here between 0.05 and 0.12 s.
    EXPECT_EQ(m_player.next(), track(0));
    EXPECT_EQ(m_player.current(), nullptr);
    EXPECT_TRUE(stream(0).isPlaying());
    // Half of the 0.1 s fade has passed, so the volume should be near 50 of 100. The tolerance
    // allows for the fade moving in steps.
    playFor(0.05);
    EXPECT_NEAR(volume(0), 50.0f, 3.0f);
    playFor(0.07);
    EXPECT_EQ(m_player.current(), track(0));
    EXPECT_EQ(m_player.next(), nullptr);
    EXPECT_FLOAT_EQ(volume(0), 100.0f);
}

TEST_F(MusicPlayerTest, ChangeFadesTheOldTrackOutCompletelyBeforeTheNewOneStarts)
{
    m_player.playByName("mainmenu");
    playFor(0.2);
    m_player.playByName("ispy");
    EXPECT_EQ(m_player.fadingOut(), track(0));
    EXPECT_EQ(m_player.next(), track(1));
    EXPECT_FALSE(stream(1).isPlaying());
    playFor(0.05);
    EXPECT_TRUE(stream(0).isPlaying());
    EXPECT_FALSE(stream(1).isPlaying());
    // In all 0.12 s have passed: the fade-out ended at about 0.1 s and the new track has been
    // fading in for some 0.02 s. Its volume is therefore still low, and there is no current track.
    playFor(0.07);
    EXPECT_FALSE(stream(0).isPlaying());
    EXPECT_TRUE(stream(1).isPlaying());
    EXPECT_EQ(m_player.fadingOut(), nullptr);
    EXPECT_EQ(m_player.current(), nullptr);
    EXPECT_LT(volume(1), 80.0f);
    playFor(0.1);
    EXPECT_EQ(m_player.current(), track(1));
    EXPECT_FLOAT_EQ(volume(1), 100.0f);
}

TEST_F(MusicPlayerTest, DuringAFadeOutOnlyOneTrackWaits)
{
    m_player.playByName("mainmenu");
    playFor(0.2);
    m_player.playByName("ispy");
    // The first request made during a fade-out holds the waiting place. Later ones are dropped,
    // whether they come by name or by track and even if they ask for the track that is fading out.
    m_player.playByName("solitaire1");
    m_player.select(track(0));
    EXPECT_EQ(m_player.next(), track(1));
    playFor(0.5);
    EXPECT_EQ(m_player.current(), track(1));
    EXPECT_FALSE(stream(2).isPlaying());
    EXPECT_FALSE(stream(0).isPlaying());
}

TEST_F(MusicPlayerTest, UnknownNameLeavesTheMusicPlaying)
{
    m_player.playByName("mainmenu");
    playFor(0.2);
    // No track here is called credits. A request without a match must neither start a fade nor
    // stop what is playing.
    m_player.playByName("credits");
    m_player.playByName("MAINMENU");
    playFor(0.3);
    EXPECT_EQ(m_player.current(), track(0));
    EXPECT_EQ(m_player.fadingOut(), nullptr);
    EXPECT_TRUE(stream(0).isPlaying());
}

TEST_F(MusicPlayerTest, SelectingTheCurrentTrackStartsItAgain)
{
    m_player.playByName("mainmenu");
    playFor(0.5);
    EXPECT_GT(position(0), 20000u);
    // The track fades out, stops and starts from the beginning. After 0.3 s it has played for
    // about 0.2 s, or 8820 samples. Had it simply gone on, it would be at 0.8 s, or about 35280.
    m_player.select(track(0));
    playFor(0.3);
    EXPECT_EQ(m_player.current(), track(0));
    EXPECT_LT(position(0), 10000u);
}

TEST_F(MusicPlayerTest, PauseAndResumeContinueWhereTheTrackWas)
{
    m_player.playByName("mainmenu");
    playFor(0.3);
    // A pause takes effect only after the fade-out, so the wait of 0.15 s has to be longer than
    // the 0.1 s fade. From then on the position must stand still.
    m_player.pause();
    playFor(0.15);
    EXPECT_TRUE(stream(0).isPaused());
    EXPECT_EQ(audio::channelIsActive(stream(0).stream()), audio::ChannelState::Paused);
    uint64_t pausedAt = position(0);
    playFor(1.0);
    EXPECT_EQ(position(0), pausedAt);

    m_player.resume();
    // Resuming starts from silence and fades in again rather than jumping to full volume.
    EXPECT_FLOAT_EQ(volume(0), 0.0f);
    playFor(0.05);
    EXPECT_NEAR(volume(0), 50.0f, 3.0f);
    // At 44100 samples a second, 0.05 s is 2205 samples, counted from the very place where the
    // track was paused.
    EXPECT_NEAR(static_cast<double>(position(0)), static_cast<double>(pausedAt + 2205), 2.0);
    playFor(0.1);
    EXPECT_FLOAT_EQ(volume(0), 100.0f);
    EXPECT_EQ(m_player.current(), track(0));
}

TEST_F(MusicPlayerTest, ResumeDuringThePauseFadeCancelsThePause)
{
    m_player.playByName("mainmenu");
    playFor(0.3);
    uint64_t before = position(0);
    m_player.pause();
    playFor(0.05);
    // The pause fade is only half done here. Resuming has to turn it round, or the stream would
    // pause when the fade ends.
    m_player.resume();
    playFor(0.5);
    EXPECT_TRUE(stream(0).isPlaying());
    EXPECT_FALSE(stream(0).isPaused());
    EXPECT_FLOAT_EQ(volume(0), 100.0f);
    EXPECT_GT(position(0), before);
}

TEST_F(MusicPlayerTest, ResumeWithoutPauseDoesNotRestart)
{
    m_player.playByName("mainmenu");
    playFor(0.5);
    uint64_t before = position(0);
    m_player.resume();
    // After only 0.01 s the volume must already be full. A needless new fade-in would still be
    // near 10.
    playFor(0.01);
    EXPECT_GT(position(0), before);
    EXPECT_FLOAT_EQ(volume(0), 100.0f);
}

TEST_F(MusicPlayerTest, ChangeDuringThePauseFadeStillChangesTheTrack)
{
    m_player.playByName("mainmenu");
    playFor(0.3);
    m_player.pause();
    playFor(0.03);
    // This comes 0.03 s into the pause fade. The request must win over the pause, so that the end
    // of the fade leads on to the new track instead of a paused old one.
    m_player.playByName("ispy");
    playFor(0.5);
    EXPECT_EQ(m_player.current(), track(1));
    EXPECT_EQ(m_player.fadingOut(), nullptr);
    EXPECT_FALSE(stream(0).isPlaying());
    EXPECT_TRUE(stream(1).isPlaying());
}

TEST_F(MusicPlayerTest, ChangeWhilePausedFadesTheSilentTrackOut)
{
    m_player.playByName("mainmenu");
    playFor(0.3);
    m_player.pause();
    playFor(0.3);
    // The old track is already silent and paused, but the change still has to run to its end, and
    // the old stream must not be left paused.
    m_player.playByName("ispy");
    playFor(0.5);
    EXPECT_EQ(m_player.current(), track(1));
    EXPECT_FALSE(stream(0).isPaused());
    // The old track starts from the beginning when it is chosen again.
    m_player.playByName("mainmenu");
    // Of these 0.15 s the other track's fade-out takes 0.1, which leaves about 0.05 s, or 2205
    // samples, for the restarted one. Continuing from the old place would put it far above 5000.
    playFor(0.15);
    EXPECT_LT(position(0), 5000u);
    playFor(0.1);
    EXPECT_EQ(m_player.current(), track(0));
}

TEST_F(MusicPlayerTest, TracksThatCannotPlayDoNotJamThePlayer)
{
    // One track has no stream at all and the other has a stream with nothing loaded. There is no
    // fade to wait for in either case, so each becomes current within the call itself.
    MusicTrack silent;
    silent.setName("silent");
    AudioStream unloaded;
    MusicTrack broken;
    broken.setName("broken");
    broken.setAudioStream(&unloaded);
    m_player.addTrack(&silent);
    m_player.addTrack(&broken);

    m_player.playByName("silent");
    EXPECT_EQ(m_player.current(), &silent);
    // Pausing and resuming a track without a stream must not leave the player waiting for a fade
    // that cannot end.
    m_player.pause();
    m_player.resume();
    m_player.playByName("broken");
    EXPECT_EQ(m_player.current(), &broken);
    m_player.playByName("ispy");
    playFor(0.2);
    EXPECT_EQ(m_player.current(), track(1));
    EXPECT_TRUE(stream(1).isPlaying());
}

TEST_F(MusicPlayerTest, ZeroFadeIntervalsChangeAtTheNextFrames)
{
    m_player.setFadeInInterval(0.0f);
    m_player.setFadeOutInterval(0.0f);
    m_player.playByName("mainmenu");
    // Even a fade of no length ends in a callback. One round is enough for the first track, which
    // only fades in. The change below gets two, one for the end of the fade-out and one for the
    // end of the fade-in.
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(m_player.current(), track(0));
    m_player.playByName("ispy");
    audio::dispatchPendingCallbacks();
    audio::dispatchPendingCallbacks();
    EXPECT_EQ(m_player.current(), track(1));
    EXPECT_FALSE(stream(0).isPlaying());
}

TEST_F(MusicPlayerTest, DocumentDeclaresThePlayerItsTracksAndTheirStreams)
{
    TempFolder folder;
    writeBytes(folder.file("menu.ogg"), makeOgg(0.5, 2, 44100, 440.0, 0.5f));
    writeBytes(folder.file("spy.wav"), constantWav(1000, 3000));
    writeBytes(folder.file("click.wav"), constantWav(100, 1000));
    ASSERT_TRUE(ResourceLibrary::instance().open(folder.path()));
    // Tracks join the player that comes before them, so the orphan above it is left out and four
    // remain. A reference to a sound effect is not taken as a stream, and the file missing.ogg is
    // not written above, so that track cannot play.
    std::string xml = R"(<xui>
        <audiostream id="menu" uri="menu.ogg"/>
        <audiostream id="spy" uri="spy.wav"/>
        <audiostream id="gone" uri="missing.ogg"/>
        <sfx id="click" uri="click.wav" loop="true"/>
        <musictrack name="orphan" audiostream="menu"/>
        <musicplayer fadeininterval="0.5" fadeoutinterval="0.25" crossfadeinterval="2"/>
        <musictrack name="mainmenu" audiostream="menu"/>
        <musictrack name="ispy" audiostream="spy"/>
        <musictrack name="wrongkind" audiostream="click"/>
        <musictrack name="missing" audiostream="gone"/>
    </xui>)";
    std::unique_ptr<Document> document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(xml.data()), xml.size());
    ASSERT_TRUE(document);
    auto* player = Finder::findFirst<MusicPlayer>(document.get());
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->fadeInInterval(), 0.5f);
    EXPECT_FLOAT_EQ(player->fadeOutInterval(), 0.25f);
    EXPECT_FLOAT_EQ(player->crossFadeInterval(), 2.0f);
    ASSERT_EQ(player->trackCount(), 4);
    EXPECT_EQ(player->trackAt(0)->name(), "mainmenu");
    EXPECT_EQ(player->trackAt(1)->name(), "ispy");
    EXPECT_NE(player->trackAt(0)->audioStream(), nullptr);
    EXPECT_TRUE(player->trackAt(0)->canPlay());
    EXPECT_TRUE(player->trackAt(1)->canPlay());
    EXPECT_EQ(player->trackAt(2)->audioStream(), nullptr);
    EXPECT_FALSE(player->trackAt(3)->canPlay());

    // Sound effect: the loop setting holds although "uri" comes first in the tag.
    auto* click = Finder::findFirst<Sfx>(document.get());
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->loop());
    click->play();
    playFor(0.1);
    EXPECT_TRUE(click->isPlaying());

    // This player fades in over 0.5 s and out over 0.25 s, hence the waits of 0.6 and 0.3 s. The
    // track that cannot play becomes current as soon as the old one has faded out.
    player->playByName("ispy");
    playFor(0.6);
    EXPECT_EQ(player->current(), player->trackAt(1));
    player->playByName("missing");
    playFor(0.3);
    EXPECT_EQ(player->current(), player->trackAt(3));
    // The document goes first, so that nothing loaded through the library outlives the open
    // folder.
    document.reset();
    ResourceLibrary::instance().close();
}

TEST_F(MusicPlayerTest, IntervalsAreStored)
{
    // Setting the cross-fade leaves the two fade intervals from the set-up unchanged.
    m_player.setCrossFadeInterval(2.5f);
    EXPECT_FLOAT_EQ(m_player.crossFadeInterval(), 2.5f);
    EXPECT_FLOAT_EQ(m_player.fadeInInterval(), 0.1f);
    EXPECT_FLOAT_EQ(m_player.fadeOutInterval(), 0.1f);
}

}
