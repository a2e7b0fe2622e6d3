// sound_probe --list: prints the sound files an edition ships, one a line.
// sound_probe [--mute] [--edition NAME] [--folder DIR]: opens the sound the
// way an edition does (settings file, sounds folder, --mute) without a
// window and plays on commands read from standard input, one a line:
//
//   play EVENT [SIZE]   the event's sound ("shot", "burst 7", ...)
//   pause | quiet-pause | resume
//   toggle              what F2 does
//   wait MS
//   state               prints "on"/"off" and "playing"/"paused"
//   quit                (also at the end of the input)
//
// It prints "ready" once the sound is open, and answers every command with a
// line, so a script can wait for it.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "Player.h"
#include "Settings.h"
#include "SoundEvent.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const std::string& name : sound::allSoundNames()) std::printf("%s\n", sound::soundFile(name).c_str());
    return 0;
  }
  sound::PlayerOptions options;
  options.edition = "sound_probe";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--mute") == 0) {
      options.mute = true;
    } else if (i + 1 < argc && std::strcmp(argv[i], "--edition") == 0) {
      options.edition = argv[++i];
    } else if (i + 1 < argc && std::strcmp(argv[i], "--folder") == 0) {
      options.folder = argv[++i];
    } else {
      std::fprintf(stderr, "usage: sound_probe --list | [--mute] [--edition NAME] [--folder DIR]\n");
      return 2;
    }
  }
  settings::Settings config = settings::Settings::loadDefault();
  options.settings = &config;
  sound::Player player(options);
  player.open();
  std::printf("ready\n");
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string command, argument;
    int size = 1;
    in >> command >> argument >> size;
    sound::Event event;
    if (command == "quit") break;
    if (command == "play" && sound::eventFromName(argument, &event)) {
      player.play(event, size);
    } else if (command == "pause") {
      player.pause();
    } else if (command == "quiet-pause") {
      player.pause(false);
    } else if (command == "resume") {
      player.resume();
    } else if (command == "toggle") {
      player.toggle();
    } else if (command == "wait") {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argument.c_str())));
    } else if (command == "state") {
      std::printf("%s %s\n", player.on() ? "on" : "off", player.paused() ? "paused" : "playing");
    } else if (!command.empty()) {
      std::fprintf(stderr, "sound_probe: unknown command: %s\n", line.c_str());
    }
    std::printf("done %s\n", command.c_str());
    std::fflush(stdout);
  }
  player.close();
  return 0;
}
