"""The bridge between the game and Java, in both directions, on a virtual machine that checks it."""

import os
import unittest

from desktop import GAME_DIR, PROBE_DIR, START_BUTTON, DesktopTest, wait_until

# In any other locale, Java cannot load the game from a folder with a Chinese name.
JAVA = ["env", "LC_ALL=C.UTF-8", os.environ.get("JAVA", "java")]
PROBES = f"{PROBE_DIR}/probes.jar"
WITH_THE_APP = f"{PROBES}:{GAME_DIR}/trick-exam.jar"
COINS = "[engine] store LeftCoins_Number="


class CallsToJava(DesktopTest):
    def check(self, name, *java_options, class_path=PROBES):
        probe = self.spawn(*JAVA, "-cp", class_path, *java_options, "BridgeProbe",
                           PROBE_DIR / "libbridge_probe.so", name)
        self.assertEqual(probe.wait_for_exit(), 0, probe.log)
        return probe.wait_for("answer ") == "answer true", probe.errors()

    def test_texts_arrive_whole_and_nothing_is_left_behind(self):
        for name in ["text to Java", "text from Java", "references", "missing method"]:
            with self.subTest(name):
                self.assertEqual(self.check(name), (True, []))

    def test_a_method_that_throws_is_reported_and_the_next_call_works(self):
        passed, errors = self.check("throwing method")
        self.assertTrue(passed)
        self.assertEqual(errors[0], "error: BridgeProbe.fail failed")
        self.assertFalse([line for line in errors if line.startswith("WARNING")])

    def test_the_language_is_the_systems_and_chinese_without_the_java_part(self):
        for language, class_path, chinese in [("zh", WITH_THE_APP, True),
                                              ("en", WITH_THE_APP, False), ("en", PROBES, True)]:
            with self.subTest(language=language, class_path=class_path):
                self.assertEqual(
                    self.check("language", f"-Duser.language={language}", class_path=class_path),
                    (chinese, []))


class CallsFromJava(DesktopTest):
    def setUp(self):
        super().setUp()
        self.game = self.spawn(*JAVA, f"@{GAME_DIR}/jvm.options", f"-Dtrickexam.home={GAME_DIR}",
                               "-cp", WITH_THE_APP, "Puppet", "--verbose")

    def tearDown(self):
        self.assertEqual(self.game.quit(), 0)
        self.assertEqual(self.game.errors(), [])

    def order(self, line):
        print(line, file=self.game.process.stdin, flush=True)

    def is_main_scene(self):
        self.order("isMainScene")
        return self.game.wait_for("isMainScene ") == "isMainScene true"

    def launch_to_the_menu(self):
        self.order("launch")
        self.game.find_window()
        self.game.wait_for_scene("MenuScene")

    def test_the_exports_work_before_start_up_in_play_and_in_the_background(self):
        game = self.game
        self.order("pauseGame")
        self.order("addScore 30")
        self.assertFalse(self.is_main_scene())
        self.launch_to_the_menu()
        self.assertIn(COINS + "35", game.log)

        game.minimise()
        self.order("addScore -40")
        game.wait_for(COINS + "-5")
        self.assertTrue(self.is_main_scene())
        game.restore()

        game.click(START_BUTTON)
        game.wait_for('[engine] java {"group":"closeBanner", "func":"", "attr":{}}')
        game.wait_for("[host] banner closed")
        game.wait_for_scene("G01")
        self.assertFalse(self.is_main_scene())

    def test_the_offer_wall_pays_and_its_toast_outlasts_the_screen(self):
        game = self.game
        self.launch_to_the_menu()
        self.order('callJava {"group":"ad", "func":"openAdWall", "attr":{"index":0}}')
        game.wait_for(COINS + "55")
        self.assertIn("50金币", game.wait_for("[host] toast "))

        def shows_toast():
            return max(game.colour_at((320, 288))) < 80

        game.click(START_BUTTON)
        game.wait_for_scene("G01")
        self.assertTrue(shows_toast())
        wait_until(lambda: not shows_toast(), "the toast to fade")


if __name__ == "__main__":
    unittest.main()
