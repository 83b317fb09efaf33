"""Nearly every player has OpenGL, and a virtual display has it only when asked: the checks of what
is drawn are run once more under it."""

import unittest

import playthrough_test
import window_test
from desktop import PROBE_DIR, DesktopTest, Display


class OpenGl(playthrough_test.Playthrough, window_test.Window):
    def start(self, *options):
        self.environment["SDL_RENDER_DRIVER"] = "opengl"
        game = super().start(*options)
        self.assertIn("[engine] renderer opengl", game.log)
        return game


class Drawing(DesktopTest):
    def test_the_engine_draws_the_same_pixels(self):
        self.display = Display((1400, 2300))
        self.addCleanup(self.display.close)
        # The OpenGL driver keeps memory of its own to the end.
        self.environment.update(DRAWING_RENDERER="opengl", ASAN_OPTIONS="detect_leaks=0")
        tests = self.spawn(PROBE_DIR.parent / "engine_tests", "--gtest_filter=Drawing.*")
        tests.wait_for("[       OK ] Drawing.")
        self.assertEqual(tests.wait_for_exit(), 0, "\n".join(tests.log))


if __name__ == "__main__":
    unittest.main(defaultTest=[
        "Drawing",
        "OpenGl.test_a_resized_window_has_bars_and_true_touches",
        "OpenGl.test_a_poor_candidate_earns_coins_and_registers_as_a_girl",
        "OpenGl.test_failing_with_the_switch_off_offers_a_resurrection_first",
    ])
