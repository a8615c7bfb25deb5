// The virtual-key codes of SDL's keys.
#include "platform/sdl/key_codes.h"

#include "platform/keys.h"

namespace {

// SDL gives keys that type a character that character's code point, others a scancode-based code.
bool TypesNonAsciiCharacter(SDL_Keycode sym) {
    return sym > 0x7F && (sym & SDLK_SCANCODE_MASK) == 0;
}

}  // namespace

uint32_t VirtualKeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyEnter;
        case SDLK_ESCAPE:
            return KeyEscape;
        case SDLK_LEFT:
            return KeyLeftArrow;
        case SDLK_UP:
            return KeyUpArrow;
        case SDLK_RIGHT:
            return KeyRightArrow;
        case SDLK_DOWN:
            return KeyDownArrow;
        default:
            break;
    }
    // Shift and Caps Lock never reach key.sym: it is the unshifted character.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return 'A' + static_cast<uint32_t>(key.sym - SDLK_a);
    }
    if (TypesNonAsciiCharacter(key.sym) && key.scancode >= SDL_SCANCODE_A &&
        key.scancode <= SDL_SCANCODE_Z) {
        return 'A' + static_cast<uint32_t>(key.scancode - SDL_SCANCODE_A);
    }
    return KeyWithoutCode;
}
