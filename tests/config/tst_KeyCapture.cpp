/*
 * Checks how a pressed key ends up in a player's controls and how clashes between players are
 * found. A capture is armed with a player and an action; the next key it accepts writes that
 * action's code and name and ends the wait. The joystick and shared-key tests need no capture and
 * work directly on the array of all players' controls.
 */
#include "config/KeyCapture.h"

#include <gtest/gtest.h>

namespace {

// Leaves the third KeyStroke member at its default, so the stored code must follow from the Qt key
// alone.
platform::KeyStroke Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return platform::KeyStroke{key, modifiers};
}

TEST(KeyCapture, StoresTheNextKeyInTheArmedField) {
  TPlayerControls player;
  TKeyCapture capture;
  EXPECT_FALSE(capture.OfferKeyDown(Key(Qt::Key_Left)));  // idle: nothing happens

  capture.Arm(player, TKeyAction::Up);
  EXPECT_TRUE(capture.WaitingForKey());
  EXPECT_TRUE(capture.OfferKeyDown(Key(Qt::Key_Left)));
  EXPECT_FALSE(capture.WaitingForKey());
  // Codes are Windows virtual-key codes; 37 is the left arrow.
  EXPECT_EQ(player.up, 37);
  EXPECT_EQ(player.name_up, "Left");
  EXPECT_EQ(player.left, 0);
  EXPECT_EQ(player.name_left, "no key");
  EXPECT_FALSE(capture.OfferKeyDown(Key(Qt::Key_Right)));  // the wait has ended
  EXPECT_EQ(player.up, 37);
}

TEST(KeyCapture, SystemKeysLeaveTheWaitArmed) {
  TPlayerControls player;
  TKeyCapture capture;
  capture.Arm(player, TKeyAction::Drop);
  // Windows delivers Alt, Alt combinations and F10 as system key messages. Each must be refused
  // without writing anything, so that Space can still fill the field afterwards.
  for (const platform::KeyStroke& stroke :
       {Key(Qt::Key_Alt, Qt::AltModifier), Key(Qt::Key_X, Qt::AltModifier), Key(Qt::Key_F10)}) {
    EXPECT_FALSE(capture.OfferKeyDown(stroke));
  }
  EXPECT_TRUE(capture.WaitingForKey());
  EXPECT_EQ(player.drop, 0);
  EXPECT_TRUE(capture.OfferKeyDown(Key(Qt::Key_Space)));
  EXPECT_EQ(player.drop, 0x20);
  EXPECT_EQ(player.name_drop, "Space");
}

TEST(KeyCapture, MediaKeysAndForeignLettersAreTakenAndAKeyWithoutCodeStoresNoName) {
  struct Case {
    platform::KeyStroke stroke;
    uint16_t code;
    const char* name;
  };
  // Launch5 is accepted and ends the wait although it has code 0; its stored name is empty, not
  // the "no key" of an unset field.
  const Case cases[] = {
      {Key(Qt::Key_VolumeUp), 0xAF, "Volume Up"},
      {{0x0424, Qt::NoModifier, 38}, 'A', "A"},  // Cyrillic "Ф" on the A key
      {Key(Qt::Key_Launch5), 0, ""},
  };
  for (const Case& c : cases) {
    TPlayerControls player;
    TKeyCapture capture;
    capture.Arm(player, TKeyAction::Left);
    EXPECT_TRUE(capture.OfferKeyDown(c.stroke)) << c.name;
    EXPECT_FALSE(capture.WaitingForKey());
    EXPECT_EQ(player.left, c.code);
    EXPECT_EQ(player.name_left, c.name);
  }
}

TEST(KeyCapture, ASecondButtonMovesTheTarget) {
  TPlayerControlsArray players;
  TKeyCapture capture;
  capture.Arm(players[0], TKeyAction::Left);
  capture.Arm(players[1], TKeyAction::Down);
  EXPECT_TRUE(capture.OfferKeyDown(Key(Qt::Key_S)));
  // Arming again replaces the first target, so player 0 must still equal a default-made one.
  EXPECT_EQ(players[0], TPlayerControls{});
  EXPECT_EQ(players[1].down, 'S');
  EXPECT_EQ(players[1].name_down, "S");
}

TEST(JoystickAssignment, RefusesANumberAnotherPlayerHolds) {
  TPlayerControlsArray players;
  players[0].joystick = 2;
  players[3].joystick = 3;
  // The player argument counts from 0 and the result from 1, with 0 for nobody: players[3] holds
  // number 3, so the answer is 4.
  EXPECT_EQ(JoystickHolder(players, 1, 3), 4);
  EXPECT_EQ(JoystickHolder(players, 1, 2), 1);
  EXPECT_EQ(JoystickHolder(players, 3, 3), 0);  // the shown player's own number
  EXPECT_EQ(JoystickHolder(players, 1, 1), 0);
  players[2].joystick = 0;
  EXPECT_EQ(JoystickHolder(players, 1, 0), 0);  // "No Joystick/pad" is always free
  EXPECT_EQ(JoystickTakenMessage(2, 1), "Joystick/pad 2 has already been assigned to player 1!");
  EXPECT_EQ(JoystickTakenMessage(3, 4), "Joystick/pad 3 has already been assigned to player 4!");
}

TEST(KeyCapture, SharedKeysNameTheOtherActionsAndPlayers) {
  TPlayerControlsArray players;
  players[0].left = 37;
  players[0].drop = 37;
  players[2].up = 37;
  players[1].right = 39;
  // Expected uses run in player order and leave out the action asked about. Indices count from 0
  // but the tip from 1, so {2, Up} reads "Player 3".
  const struct {
    int player;
    TKeyAction action;
    std::vector<TKeyUse> uses;
    const char* tip;
  } cases[] = {
      {0,
       TKeyAction::Left,
       {{0, TKeyAction::Drop}, {2, TKeyAction::Up}},
       "Also Drop Bomb of Player 1; also Move Up of Player 3"},
      {2,
       TKeyAction::Up,
       {{0, TKeyAction::Left}, {0, TKeyAction::Drop}},
       "Also Move Left of Player 1; also Drop Bomb of Player 1"},
      {1, TKeyAction::Right, {}, ""},
      {1, TKeyAction::Left, {}, ""},  // "no key" is no key shared
  };
  for (const auto& c : cases) {
    const std::vector<TKeyUse> uses = SharedKeyUses(players, c.player, c.action);
    EXPECT_EQ(uses, c.uses) << c.tip;
    EXPECT_EQ(SharedKeyTip(uses), c.tip);
  }
  // Clearing must reset code and name together, back to what an unset field holds.
  ClearKey(players[0], TKeyAction::Drop);
  EXPECT_EQ(players[0].drop, 0);
  EXPECT_EQ(players[0].name_drop, "no key");
}

}  // namespace
