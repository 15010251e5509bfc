/*
 * Holds the rules behind the controls page, free of widgets: which fields belong to an action,
 * which other actions use the same key, how a pressed key reaches a player's record, and who holds
 * a joystick. The functions work on records owned by the caller. TKeyCapture is armed with one
 * action of one player, keeps pointers to its two fields, and fills them from the first key-down
 * it accepts.
 */
#include "config/KeyCapture.h"

const char* KeyActionCaption(TKeyAction action) {
  switch (action) {
    case TKeyAction::Left:
      return "Move Left";
    case TKeyAction::Right:
      return "Move Right";
    case TKeyAction::Up:
      return "Move Up";
    case TKeyAction::Down:
      return "Move Down";
    case TKeyAction::Drop:
      return "Drop Bomb";
  }
  // Reached only by a value outside the enumeration, so callers get a valid text and not a null
  // pointer.
  return "";
}

namespace {

// The action's two fields in a player's record.
struct TKeyMembers {
  uint16_t TPlayerControls::*code;
  std::string TPlayerControls::*name;
};

// Drop leaves the switch and takes the final return, which gives every path a result.
TKeyMembers KeyMembersOf(TKeyAction action) {
  switch (action) {
    case TKeyAction::Left:
      return {&TPlayerControls::left, &TPlayerControls::name_left};
    case TKeyAction::Right:
      return {&TPlayerControls::right, &TPlayerControls::name_right};
    case TKeyAction::Up:
      return {&TPlayerControls::up, &TPlayerControls::name_up};
    case TKeyAction::Down:
      return {&TPlayerControls::down, &TPlayerControls::name_down};
    case TKeyAction::Drop:
      break;
  }
  return {&TPlayerControls::drop, &TPlayerControls::name_drop};
}

}  // namespace

// The pointers lead into the caller's record and hold only as long as that record stays where it
// is.
TKeyFields KeyFieldsOf(TPlayerControls& player, TKeyAction action) {
  const TKeyMembers members = KeyMembersOf(action);
  return {&(player.*members.code), &(player.*members.name)};
}

uint16_t KeyCodeOf(const TPlayerControls& player, TKeyAction action) {
  return player.*KeyMembersOf(action).code;
}

void ClearKey(TPlayerControls& player, TKeyAction action) {
  const TKeyFields fields = KeyFieldsOf(player, action);
  *fields.code = 0;
  *fields.name = "no key";
}

// If player 0 has code 37 for Left and player 1 has 37 for Up, asking for player 0 and Left gives
// the single entry {1, Up}.
std::vector<TKeyUse> SharedKeyUses(const TPlayerControlsArray& players, int player,
                                   TKeyAction action) {
  std::vector<TKeyUse> uses;
  const uint16_t code = KeyCodeOf(players[static_cast<size_t>(player)], action);
  // Code 0 means no key. Without this return, a cleared key would match every other cleared key.
  if (code == 0) {
    return uses;
  }
  for (int p = 0; p < kPlayerCount; ++p) {
    for (const TKeyAction other : kKeyActions) {
      // Leaves out only the action asked about; the same player's other four are still compared.
      if ((p != player || other != action) &&
          KeyCodeOf(players[static_cast<size_t>(p)], other) == code) {
        uses.push_back({p, other});
      }
    }
  }
  return uses;
}

std::string SharedKeyTip(const std::vector<TKeyUse>& uses) {
  std::string tip;
  for (const TKeyUse& use : uses) {
    tip += tip.empty() ? "Also " : "; also ";
    tip += KeyActionCaption(use.action);
    tip += " of Player " + std::to_string(use.player + 1);
  }
  return tip;
}

// Nothing is written to the record yet. The record must outlive the wait, because the key is
// stored through these pointers.
void TKeyCapture::Arm(TPlayerControls& player, TKeyAction action) {
  const TKeyFields fields = KeyFieldsOf(player, action);
  mKeyCodeTarget = fields.code;
  mKeyNameTarget = fields.name;
  mWaitingForKey = true;
}

// A refused stroke changes nothing, so a system key leaves the wait running for the next key.
bool TKeyCapture::OfferKeyDown(const platform::KeyStroke& stroke) {
  if (!mWaitingForKey || mKeyCodeTarget == nullptr || platform::IsSystemKey(stroke)) {
    return false;
  }
  // A key the platform has no code for is stored as it would be there: code 0, no name.
  const platform::VirtualKey key = platform::VirtualKeyFromQt(stroke);
  *mKeyCodeTarget = key.code;
  *mKeyNameTarget = platform::VirtualKeyName(key);
  // Only the flag is reset. The targets keep pointing at the field last armed, so WaitingForKey
  // tells whether a wait is on, not the pointers.
  mWaitingForKey = false;
  return true;
}

// The search takes the lowest player number that fits. With joystick 2 held by index 2, a query
// for index 0 gives 3, and a query for index 2 itself gives 0.
int JoystickHolder(const TPlayerControlsArray& players, int playerIndex, int joystick) {
  if (joystick <= 0) {
    return 0;
  }
  for (int n = 0; n < kPlayerCount; ++n) {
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
