// The game's entry point and main loop.
#include "shell/entry.h"

#include <cstdlib>
#include <optional>

#include "audio/background_music.h"
#include "audio/sound_effects.h"
#include "platform/clock.h"
#include "platform/framework.h"
#include "platform/messages.h"
#include "render/clear_points.h"
#include "render/frame_composition.h"
#include "render/playfield_drawing.h"
#include "render/screens.h"
#include "render/vertex_batches.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/player_settings.h"
#include "shell/device_callbacks.h"
#include "store/best_score.h"
#include "ui/keyboard.h"
#include "ui/menu.h"
#include "ui/player_settings_file.h"
#include "ui/setting_changes.h"
#include "ui/sound_cues.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"
#include "view/texture_loader.h"

namespace {

// What happens in play, to the floors that show and sound it.
void OnGameEvent(const GameEvent& event) {
    NoteClearPoints(event);
    SoundGameEvent(event);
    // Before the game-over passes update the record, so the game-over message can tell whether
    // this game beat it.
    if (event.kind == GameEventKind::GameEnded) {
        RecordWhenGameEnded = RecordToBeat();
    }
}

void Start(std::optional<uint32_t> seed) {
    ResetProgramToStart();
    // The layout comes first: everything after it, the device included, is sized from it.
    ComputeScreenLayout();
    // The player's settings come before what they shape: the window and the music.
    LoadPlayerSettings();

    SetDeviceCreatedCallback(OnDeviceCreated);
    SetDeviceResetCallback(OnDeviceReset);
    SetDeviceLostCallback(OnDeviceLost);
    SetDeviceDestroyedCallback(OnDeviceDestroyed);
    SetWindowMessageCallback(OnWindowMessage);
    SetFrameDrawCallback(OnFrameDraw);
    SetFrameTickCallback(OnFrameTick);
    SetWindowModeCallback(OnWindowModeSwitched);
    // The rules reach the menu, the best-score file and the sounds, and the screens the record's
    // date, only through these.
    MenuBranchOfFastDrop = MenuFastDropTick;
    UpdateBestScoreHook = UpdateBestScoreWithFanfare;
    RecordDateHook = BestScoreDate;
    GameEventHook = OnGameEvent;

    std::srand(seed.value_or(Milliseconds()));
    GameState.BackgroundIndex = std::rand() % 3;

    // The texture files are read while the window, the GL driver and the device come up.
    ReadTexturesAhead();
    InitFramework();
    SetCursorInFullScreen(false);
    CreateGameWindow("Morvek-v1.0");
    // Before the device is made, so that it is made once, for the mode it will show in.
    SetFullScreen(PlayerSettings.FullScreen);
    CreateFullScreenDevice(DesktopWidth(), DesktopHeight());

    // The music starts before the first frame: it plays over the loading screen.
    StartMusicEngine();
    LoadMusicSegment();
    SetMusicVolume(PlayerSettings.MusicVolumePercent);
    PlayMusic();
    StartSoundEffects();

    // Loading is still set, so this frame is the loading screen; it stays until all is loaded.
    RenderOneFrame();
    NewGame();
}

}  // namespace

void ResetProgramToStart() {
    ResetRulesToStart();
    ResetInputToStart();
    ResetBestScoreToStart();
    ResetPlayerSettingsFileToStart();
    ResetViewToStart();
    ResetMusicToStart();
    ResetSoundEffectsToStart();
    ResetSoundCuesToStart();
    ResetRenderToStart();
}

void StartGame() {
    Start(std::nullopt);
}

void StartGame(uint32_t seed) {
    Start(seed);
}

bool RunMainLoopIteration() {
    GameClockTick();
    if ((GameState.GameFlags & QuitRequested) != 0) {
        StopMusic();
        StopSoundEffects();
        return false;
    }
    Message message;
    if (TakeMessage(message)) {
        // Closing the window ends the loop without stopping the music.
        if (message.kind == MessageKind::Quit) {
            return false;
        }
        DispatchMessage(message);
        return true;
    }
    if ((GameState.GameFlags & Loading) != 0) {
        // No device (its creation failed and was reported) leaves the loading screen up.
        Device* device = CurrentDevice();
        if (device != nullptr && LoadRemainingTextures(*device)) {
            GameState.GameFlags &= ~Loading;
        }
    } else {
        RenderOneFrame();
    }
    return true;
}

int32_t FinishGame() {
    ShutdownFramework();
    return ExitCode();
}

int32_t GameMain() {
    StartGame();
    while (RunMainLoopIteration()) {
    }
    return FinishGame();
}
