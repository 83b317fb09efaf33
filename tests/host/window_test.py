"""The window: its shape, the mouse as a finger, the background, and the ways to end the game."""

import signal
import unittest

from desktop import START_BUTTON, TITLE, DesktopTest, Display, wait_until

BLACK = (0, 0, 0)
ON_THE_START_BUTTON = (START_BUTTON[0] + 150, START_BUTTON[1] + 15)


class Window(DesktopTest):
    def test_it_fits_a_laptop_and_draws_with_and_without_opengl(self):
        self.display = Display((1920, 1080))
        self.addCleanup(self.display.close)
        self.environment["SDL_RENDER_DRIVER"] = "opengl"
        for renderer, library in [("opengl", "libGL.so.1"), ("software", "libAbsent.so")]:
            with self.subTest(renderer):
                self.environment.update(SDL_OPENGL_LIBRARY=library, SDL_VIDEO_GL_DRIVER=library)
                game = self.start()
                self.assertIn("[engine] renderer " + renderer, game.log)
                self.assertEqual(self.display.xdotool("getwindowname", game.window), TITLE)
                self.assertEqual(game.w, 640)
                self.assertIn(game.size[1], range(900, 1000))
                wait_until(lambda: game.colour_at((2, 2)) != BLACK, "a picture without bars")
                self.assertEqual((game.quit(), game.errors()), (0, []))

    def test_a_resized_window_has_bars_and_true_touches(self):
        game = self.start("--size", "600x800")
        self.assertEqual(game.w, 852)
        game.wait_for_scene("MenuScene")

        game.resize(1500, 500)
        wait_until(lambda: game.colour_at((-10, 600)) == BLACK != game.colour_at((10, 600)),
                   "a bar on the left")
        game.click((game.w / 2, START_BUTTON[1]))
        game.wait_for_scene("G01")

        game.resize(300, 1100)
        wait_until(lambda: game.colour_at((400, -10)) == BLACK != game.colour_at((400, 10)),
                   "a bar below")
        game.click((game.w / 2, 656))
        game.wait_for("[engine] store hp=4")

    def test_only_a_whole_touch_of_the_left_button_presses_a_button(self):
        game = self.start()
        game.wait_for_scene("MenuScene")
        game.minimise()
        game.restore()
        at_rest = wait_until(lambda: (colour := game.colour_at(ON_THE_START_BUTTON)) != BLACK
                             and colour, "the menu to be drawn again")

        def wait_for_look(held):
            wait_until(lambda: (game.colour_at(ON_THE_START_BUTTON) != at_rest) == held,
                       f"the button to look {'held' if held else 'at rest'}")

        game.click(START_BUTTON, button=3)

        game.press(START_BUTTON)
        wait_for_look(held=True)
        game.move_to((-200, 400))
        wait_for_look(held=False)
        game.release()

        self.display.xdotool("windowfocus", game.window)
        game.press(START_BUTTON)
        wait_for_look(held=True)
        self.display.take_focus_away()
        wait_for_look(held=False)
        game.release()

        game.press(START_BUTTON)
        game.minimise()
        game.restore()
        game.release()
        wait_for_look(held=False)
        self.assertNotIn("[engine] scene G01", game.log)

        game.click(START_BUTTON)
        game.wait_for_scene("G01")

    def test_a_minimised_game_stays_in_the_background_until_it_is_really_shown(self):
        self.start_window_manager()
        game = self.start()
        game.wait_for_scene("MenuScene")

        def change_state(change):
            self.display.run("wmctrl", "-i", "-r", game.window, "-b", change)

        change_state("add,maximized_vert,maximized_horz")
        game.wait_for("[engine] window 1920x")
        self.display.xdotool("windowminimize", game.window)
        game.wait_for("[engine] background")
        change_state("add,demands_attention")
        change_state("remove,maximized_vert,maximized_horz")
        # The game hears of a new size in its turn, so by then it has heard all of the above.
        self.display.xdotool("windowsize", game.window, 400, 700)
        game.wait_for("[engine] window 400x700")
        self.assertNotIn("[engine] foreground", game.log)

        self.display.run("wmctrl", "-i", "-a", game.window)
        game.wait_for("[engine] foreground")
        game.attach_to_window()
        # The window manager slides the window back into place, so the first clicks may miss it.
        wait_until(lambda: "[engine] scene G01" in game.log or game.click(START_BUTTON), "the exam")

    def test_closing_and_both_signals_end_it_cleanly_even_in_the_background(self):
        endings = {"close": lambda game: self.display.ask_to_close(game.window),
                   "SIGINT": lambda game: game.process.send_signal(signal.SIGINT),
                   "SIGTERM": lambda game: (game.minimise(), game.process.terminate())}
        for name, end in endings.items():
            with self.subTest(name):
                game = self.start()
                end(game)
                self.assertEqual((game.wait_for_exit(), game.errors()), (0, []))


if __name__ == "__main__":
    unittest.main()
