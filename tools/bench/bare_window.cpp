// The yardstick for the game's start-up time and memory: a bare Qt window
// that also opens SDL2_mixer and loads a MIDI file, and nothing else.
#include <QApplication>
#include <QWidget>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_Init(SDL_INIT_AUDIO);
  Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048);
  Mix_SetSoundFonts("/usr/share/sounds/sf2/TimGM6mb.sf2");
  Mix_Music* music = argc > 1 ? Mix_LoadMUS(argv[1]) : nullptr;
  if (argc > 1 && !music) std::fprintf(stderr, "bare_window: %s\n", Mix_GetError());
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(800, 600);
  window.show();
  const int status = QApplication::exec();
  if (music) Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_Quit();
  return status;
}
