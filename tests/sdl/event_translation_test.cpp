// SDL events as the game's messages: key codes, repeats, Alt+Enter, focus and quit.
#include "platform/sdl/event_translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/sdl/key_codes.h"

namespace {

// The modifiers travel inside each event, so a test states with every key whether Alt is down at
// that moment; a separate Alt key event does not set them for the keys after it. The scancode
// stays unknown unless a test passes one.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0,
              SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

// The other fields stay zero, the window's id included, so the tests tell window events apart by
// their kind alone.
SDL_Event Window(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// A translated event in a few words, so a sequence reads as one line.
std::string Describe(const TranslatedEvent& translated) {
    // Every action but Deliver returns here, so the message below is read only for an event that
    // is delivered to the game.
    switch (translated.action) {
        case EventAction::Ignore:
            return "ignore";
        case EventAction::ToggleFullScreen:
            return "toggle";
        case EventAction::Repaint:
            return "repaint";
        case EventAction::Deliver:
            break;
    }
    const Message& message = translated.message;
    char code[8];
    // The key's code is written as at least two upper-case hex digits: the left arrow reads 25,
    // and a key without a code reads FF.
    std::snprintf(code, sizeof code, "%02X", message.key);
    switch (message.kind) {
        case MessageKind::KeyDown:
            return std::string(message.repeat ? "repeat " : "down ") + code;
        case MessageKind::KeyUp:
            return std::string("up ") + code;
        case MessageKind::Activation:
            return message.active ? "active" : "inactive";
        case MessageKind::Quit:
            return "quit";
        case MessageKind::Timer:
            return "timer";
    }
    return "?";
}

// One tracking object lives through the whole sequence and a new one starts with each call, so
// what an earlier event left behind counts within a sequence but not between two. Each event gives
// exactly one entry, ignored ones included, so the expected list lines up with the events place by
// place.
std::vector<std::string> TranslateAll(const std::vector<SDL_Event>& events) {
    InputTracking tracking;
    std::vector<std::string> out;
    for (const SDL_Event& event : events) {
        out.push_back(Describe(TranslateEvent(event, tracking)));
    }
    return out;
}

}  // namespace

// Asks VirtualKeyOf directly, with no event or tracking around it. The symbol decides where it is
// a key the game knows or a Latin letter; the place on the keyboard decides only for some others.
// So SDLK_a at Q's place is 0x41, while 0x0437 at P's place is KeyP. 0x00E9 at the place of 2 gets
// no code, as that place holds no letter.
TEST(KeyCodes, GameKeysLettersAndTheRest) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        SDL_Scancode scancode;
        uint32_t expected;
    };
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, SDL_SCANCODE_RETURN, KeyEnter},
        {SDLK_KP_ENTER, KMOD_NONE, SDL_SCANCODE_KP_ENTER, KeyEnter},
        {SDLK_ESCAPE, KMOD_NONE, SDL_SCANCODE_ESCAPE, KeyEscape},
        {SDLK_LEFT, KMOD_NONE, SDL_SCANCODE_LEFT, KeyLeftArrow},
        {SDLK_UP, KMOD_NONE, SDL_SCANCODE_UP, KeyUpArrow},
        {SDLK_RIGHT, KMOD_NONE, SDL_SCANCODE_RIGHT, KeyRightArrow},
        {SDLK_DOWN, KMOD_NONE, SDL_SCANCODE_DOWN, KeyDownArrow},
        // Shift and Caps Lock change nothing: SDL reports the unshifted letter.
        {SDLK_p, KMOD_LSHIFT, SDL_SCANCODE_P, KeyP},
        {SDLK_p, KMOD_CAPS, SDL_SCANCODE_P, KeyP},
        {SDLK_r, KMOD_CAPS | KMOD_RSHIFT, SDL_SCANCODE_R, KeyR},
        // On a French layout the key in Q's place types A, and is A.
        {SDLK_a, KMOD_NONE, SDL_SCANCODE_Q, 0x41},
        // A Cyrillic layout: the letter key goes by its place.
        {0x0437, KMOD_NONE, SDL_SCANCODE_P, KeyP},
        {0x00E9, KMOD_NONE, SDL_SCANCODE_2, KeyWithoutCode},
        {SDLK_SPACE, KMOD_NONE, SDL_SCANCODE_SPACE, KeyWithoutCode},
        {SDLK_F1, KMOD_NONE, SDL_SCANCODE_F1, KeyWithoutCode},
        {SDLK_LALT, KMOD_NONE, SDL_SCANCODE_LALT, KeyWithoutCode},
        {SDLK_5, KMOD_NONE, SDL_SCANCODE_5, KeyWithoutCode},
    };
    for (const Case& c : cases) {
        SDL_Keysym key{};
        key.sym = c.sym;
        key.mod = c.mod;
        key.scancode = c.scancode;
        EXPECT_EQ(VirtualKeyOf(key), c.expected) << "sym 0x" << std::hex << c.sym;
    }
}

// The fourth argument of Key is SDL's repeat mark, which must reach the message, since the game
// would otherwise see several fresh presses. F5 has no code of its own, yet both its press and its
// release are still delivered, as FF.
TEST(EventTranslation, HeldKeysRepeatAsMarkedKeyDownsAndEndWithOneKeyUp) {
    EXPECT_EQ(TranslateAll({Key(SDL_KEYDOWN, SDLK_LEFT), Key(SDL_KEYDOWN, SDLK_LEFT, 0, 1),
                            Key(SDL_KEYDOWN, SDLK_LEFT, 0, 1), Key(SDL_KEYUP, SDLK_LEFT),
                            Key(SDL_KEYDOWN, SDLK_F5), Key(SDL_KEYUP, SDLK_F5)}),
              (std::vector<std::string>{"down 25", "repeat 25", "repeat 25", "up 25", "down FF",
                                        "up FF"}));
}

// Who owns an Enter is settled by its first press and holds until its release, whatever Alt does
// in between. In the second case the press with Alt toggles, and the later repeat and release are
// ignored although they carry no Alt. In the third the press came without Alt, so the repeat with
// Alt is still the game's and toggles nothing.
TEST(EventTranslation, AltEnterBelongsToTheFramework) {
    struct Case {
        const char* story;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"press, repeats and release switch once and reach the game not at all",
         {Key(SDL_KEYDOWN, SDLK_LALT), Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT),
          Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1), Key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT),
          Key(SDL_KEYUP, SDLK_LALT), Key(SDL_KEYDOWN, SDLK_RETURN), Key(SDL_KEYUP, SDLK_RETURN)},
         {"down FF", "toggle", "ignore", "ignore", "up FF", "down 0D", "up 0D"}},
        {"Alt let go first: the Enter still held stays the framework's",
         {Key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT), Key(SDL_KEYUP, SDLK_RALT),
          Key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_NONE, 1), Key(SDL_KEYUP, SDLK_KP_ENTER)},
         {"toggle", "up FF", "ignore", "ignore"}},
        {"Enter held before Alt stays the game's, release included",
         {Key(SDL_KEYDOWN, SDLK_RETURN), Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1),
          Key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT)},
         {"down 0D", "repeat 0D", "up 0D"}},
        {"other keys with Alt go to the game",
         {Key(SDL_KEYDOWN, SDLK_DOWN, KMOD_LALT), Key(SDL_KEYUP, SDLK_DOWN, KMOD_LALT)},
         {"down 28", "up 28"}},
    };
    for (const Case& c : cases) {
        // Each case starts with fresh tracking, so an Enter owned by the framework in one case
        // cannot swallow the Enter of the next.
        EXPECT_EQ(TranslateAll(c.events), c.expected) << c.story;
    }
}

// Only a change of focus is delivered: the first gain finds the application active already and the
// second loss finds it inactive already, so both are ignored. The close event is ignored too, so
// that closing the window gives one quit and not two.
TEST(EventTranslation, FocusIsActivationAWindowToShowIsARepaintAndTheEndIsQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // The application starts active; SDL's own close event is followed by SDL_QUIT.
    EXPECT_EQ(
        TranslateAll({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
                      Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                      Window(SDL_WINDOWEVENT_EXPOSED), Window(SDL_WINDOWEVENT_SIZE_CHANGED),
                      Window(SDL_WINDOWEVENT_MOVED), motion, Window(SDL_WINDOWEVENT_CLOSE), quit}),
        (std::vector<std::string>{"ignore", "inactive", "ignore", "active", "repaint", "repaint",
                                  "ignore", "ignore", "ignore", "quit"}));
}
