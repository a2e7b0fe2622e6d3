#include "GameSound.h"

namespace basalt {

sound::Event soundFor(GameEvent::Type type) {
  using sound::Event;
  switch (type) {
    case GameEvent::SHOT: return Event::Shot;
    case GameEvent::REBOUND: return Event::Rebound;
    case GameEvent::STICK: return Event::Stick;
    case GameEvent::BURST: return Event::Burst;
    case GameEvent::FALL: return Event::Fall;
    case GameEvent::STAGE_CLEARED: return Event::Win;
    case GameEvent::WON: return Event::Win;
    case GameEvent::LOST: return Event::Lose;
    case GameEvent::MENU_MOVE: return Event::MenuMove;
    case GameEvent::MENU_CHOOSE: return Event::MenuChoose;
    case GameEvent::MENU_CHANGE: return Event::MenuMove;
    case GameEvent::MENU_BACK: return Event::MenuChoose;
  }
  return Event::Stick;
}

void GameSound::hear(const GameEvents& events) {
  for (const GameEvent& e : events) sink_.play(soundFor(e.type), e.balls);
}

void GameSound::hold(bool inGame, bool paused, bool helpShown) {
  const bool standing = helpShown || (inGame && paused);
  // Only P flips the pause in play (the help takes every other key), so a
  // flip seen in play both frames is the player's own pause or resume.
  const bool byKey = inGame && inGame_ && paused != paused_;
  if (standing && !standing_)
    sink_.pause(byKey);
  else if (!standing && standing_)
    sink_.resume(byKey);
  standing_ = standing;
  inGame_ = inGame;
  paused_ = paused;
}

}  // namespace basalt
