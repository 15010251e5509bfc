#pragma once

#include "config/ConfigFile.h"
#include "platform/VirtualKeys.h"

#include <cstdint>
#include <string>

#include <vector>

// The five actions a player has a key for, in the order of the dialog's rows.
enum class TKeyAction { Left, Right, Up, Down, Drop };
inline constexpr TKeyAction kKeyActions[] = {TKeyAction::Left, TKeyAction::Right, TKeyAction::Up,
                                             TKeyAction::Down, TKeyAction::Drop};

// The caption of the action's button: "Move Left", ..., "Drop Bomb".
const char* KeyActionCaption(TKeyAction action);

// The code and name fields of one action of a player.
struct TKeyFields {
  uint16_t* code;
  std::string* name;
};
TKeyFields KeyFieldsOf(TPlayerControls& player, TKeyAction action);
uint16_t KeyCodeOf(const TPlayerControls& player, TKeyAction action);

// Takes the action's key away: code 0 and the name "no key", as the file says "no key assigned".
void ClearKey(TPlayerControls& player, TKeyAction action);

// One action of one player (0 to 3).
struct TKeyUse {
  int player;
  TKeyAction action;
  bool operator==(const TKeyUse&) const = default;
};

// The other actions, of this player and of the others, that the key of `player`'s `action`
// serves too, in the order of the players and rows; none for a cleared key. Nothing refuses
// such a key: the game lets one key serve several.
std::vector<TKeyUse> SharedKeyUses(const TPlayerControlsArray& players, int player,
                                   TKeyAction action);

// "Also Move Up of Player 2; also Drop Bomb of Player 3"
std::string SharedKeyTip(const std::vector<TKeyUse>& uses);

// The dialog's key capture: a key button arms it for one field of one player; the next key-down
// (system keys aside) fills that field.
class TKeyCapture {
 public:
  // Points the targets at the action's fields of `player`; a second call moves them.
  void Arm(TPlayerControls& player, TKeyAction action);
  // Ends a wait without a key.
  void Disarm() { mWaitingForKey = false; }

  // Offers a key-down. Returns true when it was taken: the code and name are stored, the wait
  // ends, and the caller must not pass the key on.
  bool OfferKeyDown(const platform::KeyStroke& stroke);

  bool WaitingForKey() const { return mWaitingForKey; }
  const uint16_t* KeyCodeTarget() const { return mKeyCodeTarget; }
  const std::string* KeyNameTarget() const { return mKeyNameTarget; }

 private:
  bool mWaitingForKey = false;
  // Fields of one of the dialog's player records; not owned.
  uint16_t* mKeyCodeTarget = nullptr;
  std::string* mKeyNameTarget = nullptr;
};

// The number (1 to 4) of a player other than `playerIndex` (0 to 3) that holds `joystick`;
// 0 when none does or when `joystick` is 0 (no joystick is always free).
int JoystickHolder(const TPlayerControlsArray& players, int playerIndex, int joystick);

// "Joystick/pad 2 has already been assigned to player 1!"
std::string JoystickTakenMessage(int joystick, int holder);
