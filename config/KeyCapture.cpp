/*
 * Captures a key press into one player's settings and checks whether a joystick is already in use.
 * Arm must come first: it aims two pointers at the caller's record, and OfferKeyDown writes
 * through them once and ends the wait. That record must therefore outlive the wait.
 */
#include "config/KeyCapture.h"

void TKeyCapture::Arm(TPlayerControls& player, TKeyAction action) {
  switch (action) {
    case TKeyAction::Left:
      mKeyCodeTarget = &player.left;
      mKeyNameTarget = &player.name_left;
      break;
    case TKeyAction::Right:
      mKeyCodeTarget = &player.right;
      mKeyNameTarget = &player.name_right;
      break;
    case TKeyAction::Up:
      mKeyCodeTarget = &player.up;
      mKeyNameTarget = &player.name_up;
      break;
    case TKeyAction::Down:
      mKeyCodeTarget = &player.down;
      mKeyNameTarget = &player.name_down;
      break;
    case TKeyAction::Drop:
      mKeyCodeTarget = &player.drop;
      mKeyNameTarget = &player.name_drop;
      break;
  }
  mWaitingForKey = true;
}

bool TKeyCapture::OfferKeyDown(const platform::KeyStroke& stroke) {
  if (!mWaitingForKey || mKeyCodeTarget == nullptr || platform::IsSystemKey(stroke)) {
    return false;
  }
  // A key the platform has no code for is stored as it would be there: code 0, no name.
  const platform::VirtualKey key = platform::VirtualKeyFromQt(stroke);
  *mKeyCodeTarget = key.code;
  *mKeyNameTarget = platform::VirtualKeyName(key);
  // The targets stay set after a capture; this flag alone keeps the next key-down from overwriting
  // the field.
  mWaitingForKey = false;
  return true;
}

int JoystickHolder(const TPlayerControlsArray& players, int playerIndex, int joystick) {
  if (joystick <= 0) {
    return 0;
  }
  for (int n = 0; n < kPlayerCount; ++n) {
    // Skipping the player's own entry lets them pick their current joystick again. If player 1
    // holds joystick 2, asking for index 1 returns 1, and for index 0 returns 0.
    if (n != playerIndex && players[static_cast<size_t>(n)].joystick == joystick) {
      return n + 1;
    }
  }
  return 0;
}

std::string JoystickTakenMessage(int joystick, int holder) {
  return "Joystick/pad " + std::to_string(joystick) + " has already been assigned to player " +
         std::to_string(holder) + "!";
}
