#pragma once
// Every call between the program and the page's JavaScript, in one list: the program's calls
// into the page (their bodies are in page_calls.cpp, most of them one line into a page
// script), the program's functions the page calls, and the kinds of data they hand over.
// A page script's numbers that the program also knows come from pelbo_facts.js, which the
// build makes from the game's tables (src/page_facts.cpp).
#include <cstdint>

namespace pelbo {

// The page's events as PelboPage.takeEvent hands them over (pelbo_page.js queues them).
enum PageEventKind { kPageKey = 1, kPageMouseDown = 2, kPageMouseMove = 3, kPageHidden = 5, kPageVisible = 6 };
// How the page hands over a picture (pelbo_pictures.js): not here, as RGBA pixels the
// browser decoded, or as the file's bytes for the program to decode.
enum PagePictureKind { kPageMissing = 0, kPagePixels = 1, kPageFile = 2 };

}  // namespace pelbo

// A text crossing from the page comes in two calls: its length in bytes, then the text into
// a buffer of length + 1 bytes.
extern "C" {

// ---- the program into the page: start-up and the loop (main_web.cpp) ----
// The stage record kept in the page's storage (pelbo_resume.js), taken out as it is read;
// empty when there is none or it is stale.
int page_stored_stage_length();
void page_stored_stage(char* out, int size);
// Keeps the stage record in the page's storage.
void page_store_stage(const char* record);
// 1 when the player has seen the guide (set on the page before the program starts).
int page_guide_seen();
// A line on the browser's console.
void page_note(const char* text);
// 1 while the page is hidden.
int page_hidden();
// 1 when the address asks for the colour marks (?colour-marks).
int page_asks_colour_marks();
// The loop's next step (pelbo_step) after ms milliseconds or at the page's next event,
// whichever comes first; when ms is negative, at Module.pelboWake() (an awaited picture came)
// or the next event. A later call replaces an earlier one.
void page_step_after(int ms);
// Sets up the step calls and Module.pelboWake before the loop's first step.
void page_loop_start();
// The game has ended (Escape on the intro): the page says so and offers a new start.
void page_ended();

// ---- the program into the page: the platform (web_platform.cpp) ----
// Milliseconds on the page's clock (performance.now) and the wall clock (Date.now).
double page_now();
double page_wall_clock();
// Fills out[0..5] with the next queued page event (kind, key, button, x, y, touch); 0 when
// none. A pointer's x and y are the image pixel it is on, -1 off the image.
int page_take_event(double* out);
// 1 from the game's start: the page takes the game's keys from the browser from then on.
void page_game_started();
// What the page's controls show: each argument 0 or 1 but the stage to continue at.
void page_game_state(int in_game, int music_on, int sound_on, int colour_marks, int vibration_on, int progress,
                     int continue_stage);
// The canvas takes over from the page's stand-in intro picture.
void page_show_canvas();
// The w x h rectangle at (x, y) of the whole image's RGBA bytes onto the canvas.
void page_put_pixels(const uint8_t* rgba, int x, int y, int w, int h);
void page_set_title(const char* title);
// The page's icon from w x h RGBA bytes.
void page_set_icon(const uint8_t* rgba, int w, int h);
// Plays a sound effect's WAVE file bytes, replacing the one playing.
void page_play_wave(const uint8_t* bytes, int size);
// A phone's vibration and a controller's rumble for ms (pelbo_vibration.js), where there are.
void page_vibrate(int ms);
void page_rumble(int ms);
// Opens a web address in a new tab.
void page_open_url(const char* url);
// Starts the list of pictures the program asked the page for.
void page_pictures_start();
// 1 when the page has the picture file `name` (pelbo_pictures.js); else 0, the picture asked
// for at once if it was not yet: its arrival calls the game's loop again.
int page_picture_at_hand(const char* name);
// out: the PagePictureKind of the picture file `name`, width and height of its pixels, byte
// size of its file; all 0 when it is not here.
void page_picture_here(const char* name, double* out);
// Copies the picture's RGBA pixels or the file's bytes into out.
void page_copy_picture(const char* name, uint8_t* out);
// The copy of `name` the page handed over cannot be used: 1 when the page fetches it again
// (bypassing caches), 0 when it gives up on it (and says so).
int page_refuse_picture(const char* name, const char* why);
// Asks for the picture file `name` now, before the game needs it.
void page_fetch_ahead(const char* name);
// The settings in the page's storage: 1 with the text (none kept: empty), 0 with why
// (storage refused, full, or switched off); the text then in page_settings_text.
int page_settings_load();
// Keeps the settings' text: 1, or 0 with why in page_settings_text.
int page_settings_save(const char* text);
int page_settings_text_length();
void page_settings_text(char* out, int size);
// The page's folder, where the music module lies in the program's file system.
int page_folder_length();
void page_folder(char* out, int size);

// ---- the program into the page: the music (web_music.cpp, PelboPage.music) ----
// Plays the module's bytes, looped or once, replacing what played before.
void music_play(const uint8_t* bytes, int size, int loop);
void music_stop();
void music_set_gain(double gain);
// 1 lets the module be heard, 0 holds it.
void music_set_heard(int heard);

// ---- the page into the program (exported: Module._name) ----
// One step of the game's loop (main_web.cpp): called by page_step_after and Module.pelboWake.
void pelbo_step();
// The stage as it is now, for the page to keep the moment it is hidden (pelbo_resume.js);
// empty on the intro. Valid until the next call.
const char* pelbo_stage_record();

// ---- the page into the program: the tests' probes, in the page's test build only ----
// (web_test_probe.cpp, web_test_pictures.cpp; the shipped page has none of them)
// The game's state as JSON; valid until the next call.
const char* pelbo_test_probe();
// The pixels (0x00RRGGBB, row after row) of a picture the game holds, nullptr when it holds
// none; its size then in pelbo_test_picture_size(0) and (1).
const uint32_t* pelbo_test_picture(int which, int index);
int pelbo_test_picture_size(int axis);
// The backdrop pair the current stage shows.
int pelbo_test_backdrop();

}  // extern "C"
