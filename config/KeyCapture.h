#pragma once

#include "config/ConfigFile.h"
#include "platform/VirtualKeys.h"

#include <cstdint>
#include <string>

// The five actions a player has a key for, in the order of the dialog's rows.
enum class TKeyAction { Left, Right, Up, Down, Drop };

// The dialog's key capture: a key button arms it for one field of one player; the next key-down
// (system keys aside) fills that field.
class TKeyCapture {
 public:
  // Points the targets at the action's fields of `player`; a second call moves them.
  void Arm(TPlayerControls& player, TKeyAction action);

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
