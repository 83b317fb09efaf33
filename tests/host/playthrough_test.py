"""The whole game as a player meets it: the exam, the registration, and failing."""

import itertools
import subprocess
import unittest

from desktop import (HEIGHT, PHONE_WIDTH, PROBE_DIR, START_BUTTON, DesktopTest, preloading,
                     wait_until)

MIDDLE = PHONE_WIDTH / 2
FINGER = "[finger] "
# What the rehearsal and the real program both report, and in the same order.
CUES = ("[engine] scene ", "[engine] music ", "[engine] effect ", "[dice] ")

DIE = (MIDDLE + 200, 648)
NAME_FIELD = ((MIDDLE - 20, 668), 80, 40)
SIT_THE_EXAM = (MIDDLE, 516)
GIRL_FOR_50_COINS = (MIDDLE, 528)
EARN_COINS = (MIDDLE, 388)
CLOSE_PROMPT = (MIDDLE + 220, 718)
FREE_ANSWERS = {"sex": (MIDDLE, 648), "recharge": (MIDDLE, 528), "difficulty": (MIDDLE, 318),
                "country": (MIDDLE + 7, 567), "family": (MIDDLE, 263), "skill": (MIDDLE, 263),
                "looks": (MIDDLE, 318), "result": (MIDDLE + 90, 298)}
SPEECH_BUBBLE = (MIDDLE, 198)
PORTRAIT = (MIDDLE - 235, HEIGHT / 15)

FIRST_OPTION, SECOND_OPTION = (MIDDLE, 736), (MIDDLE, 636)
OK_BUTTON = (MIDDLE + 199, 344)
RESTART = (MIDDLE - 150, 142)
REVIVE = (MIDDLE, 518)
CLOSE_DIALOG = (MIDDLE + 160, 768)


def rehearse(width):
    """Yields what to wait for, as lines of the log, and the touches to make then, in turns."""
    script = subprocess.run([PROBE_DIR / "rehearsal", str(width)], check=True, encoding="utf-8",
                            stdout=subprocess.PIPE).stdout.splitlines()
    script = [line for line in script if line.startswith((FINGER, *CUES))]
    for is_touch, lines in itertools.groupby(script, lambda line: line.startswith(FINGER)):
        if is_touch:
            yield [], [(gesture, (float(x), float(y)))
                       for _, gesture, x, y in map(str.split, lines)]
        else:
            yield list(lines), []


def follow(script, game):
    for cues, touches in script:
        for cue in cues:
            game.wait_for(cue)
        if touches:
            game.perform(touches)


def values_saved(game, key):
    prefix = f"[engine] store {key}="
    return [int(line.removeprefix(prefix)) for line in game.log if line.startswith(prefix)]


def insist(game, point, line):
    """Taps until the game reports the line, as it ignores taps for a moment after a blow."""
    start = len(game.log)
    wait_until(lambda: line in game.log[start:] or game.click(point), line)
    game.wait_for(line)


class Playthrough(DesktopTest):
    def start_at_full_size(self, *options):
        game = self.start("--size", f"{PHONE_WIDTH}x{HEIGHT}", *options)
        game.wait_for_scene("MenuScene")
        game.click(START_BUTTON)
        return game

    def start_registration(self):
        """Returns the game on the page that asks for the candidate's sex."""
        game = self.start_at_full_size("--hidden-switch", "off")
        game.wait_for_scene("AnswerScene")
        game.click(DIE)
        game.wait_for("07.png")
        wait_until(lambda: min(map(max, game.colours_in(*NAME_FIELD))) < 40,
                   "a name in black ink in place of the grey hint")
        game.click(SIT_THE_EXAM)
        return game

    def finish_registration(self, game, first_page, dialogue_lines):
        pages = list(FREE_ANSWERS)
        for page in pages[pages.index(first_page):]:
            game.click(FREE_ANSWERS[page])
        game.wait_for("[engine] music stage.mp3")
        for _ in range(dialogue_lines):
            game.click(SPEECH_BUBBLE)
        game.wait_for_scene("G01")

    def lose_every_life(self, game):
        insist(game, SECOND_OPTION, "[engine] scene GameOver")
        self.assertEqual(values_saved(game, "hp")[-5:], [4, 3, 2, 1, 0])

    def assert_starts_afresh(self, game):
        self.assertEqual(values_saved(game, "hp")[-1], 5)
        wait_until(lambda: game.shows("boy1_hp05.png", PORTRAIT), "an unhurt candidate")
        self.assertEqual((game.quit(), game.errors()), (0, []))

    def test_the_exam_is_passed_without_a_skip_or_a_lost_life(self):
        self.environment.update(preloading(PROBE_DIR / "libloaded_dice.so"))
        script = list(rehearse(PHONE_WIDTH))
        game = self.start()
        follow(script, game)

        self.assertEqual((game.quit(), game.errors()), (0, []))
        scenes = [line.split()[-1] for line in game.log if line.startswith("[engine] scene ")]
        self.assertEqual(scenes[-3:], ["G50", "WinScene", "MenuScene"])
        self.assertEqual(set(values_saved(game, "hp")), {5})
        self.assertNotIn("一键通关", game.log)

    def test_a_poor_candidate_earns_coins_and_registers_as_a_girl(self):
        game = self.start_registration()
        game.click(GIRL_FOR_50_COINS)
        wait_until(lambda: game.shows("btn_X.png", CLOSE_PROMPT, scale=1.3), "the prompt for coins")
        game.click(EARN_COINS)
        game.wait_for("[host] toast")
        game.click(GIRL_FOR_50_COINS)
        self.finish_registration(game, "recharge", dialogue_lines=9)
        self.assertEqual(values_saved(game, "LeftCoins_Number")[-2:], [5 + 50, 5])
        self.assertEqual(values_saved(game, "sex")[-1], 2)
        self.assertEqual((game.quit(), game.errors()), (0, []))

        game = self.start_at_full_size()
        game.wait_for_scene("G01")
        wait_until(lambda: game.shows("girl2_hp05.png", PORTRAIT, scale=0.8),
                   "her portrait, from the save")

    def test_failing_leads_back_to_the_first_question(self):
        game = self.start_at_full_size()
        game.wait_for_scene("G01")
        game.click(FIRST_OPTION)
        game.click(OK_BUTTON)
        game.wait_for_scene("G02")
        self.lose_every_life(game)
        wait_until(lambda: game.shows("restar.png", RESTART), "the restart button")
        insist(game, RESTART, "[engine] scene G01")
        self.assert_starts_afresh(game)

    def test_failing_with_the_switch_off_offers_a_resurrection_first(self):
        game = self.start_registration()
        self.finish_registration(game, "sex", dialogue_lines=11)
        self.lose_every_life(game)
        wait_until(lambda: game.shows("fuhuo_anniu1_1.png", REVIVE), "the dialog")
        game.click(RESTART)
        game.click(REVIVE)
        game.wait_for("[host] toast")
        self.assertEqual(values_saved(game, "hp")[-1], 0)
        game.click(CLOSE_DIALOG)
        game.click(RESTART)
        game.wait_for_scene("G01")
        self.assert_starts_afresh(game)


if __name__ == "__main__":
    unittest.main()
