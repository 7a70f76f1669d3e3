"""The runner's clips: every action of the run, the jetpack and spring-shoe sets, and the model's own clips
(catch, spine stumbles, run intro, speed-up flourish, magnet hold). Poses are built from joint angles on
the skeleton of clips_skeleton; see there for the signs."""
import clips_common
from clips_common import pose, py, rx, ry, rz
from clips_skeleton import (ARM_L, ARM_R, CHEST, FOREARM_L, FOREARM_R, HAND_R, HEAD, HIPS, LEG_L, LEG_R, NECK,
                            REST_VALUES, SHIN_L, SHIN_R, SHOULDER_R, SKELETON, SPINE, FOOT_L, FOOT_R, top_height,
                            world_points)

HIPS_Y = REST_VALUES[(HIPS, "localPosition.y")]


def posed(name, wrap, length, comment, poses):
    return clips_common.posed(name, wrap, length, comment, poses, REST_VALUES)


def stride(lead, lift, lean, arm, bob, swing_knee):
    """One stride pose: the `lead` leg ("L" or "R") forward, the other back with its knee bent; arms swing
    against the legs."""
    front_leg, back_leg = (LEG_L, LEG_R) if lead == "L" else (LEG_R, LEG_L)
    front_shin, back_shin = (SHIN_L, SHIN_R) if lead == "L" else (SHIN_R, SHIN_L)
    front_arm, back_arm = (ARM_R, ARM_L) if lead == "L" else (ARM_L, ARM_R)
    return pose(rx(front_leg, -lift), rx(front_shin, 12), rx(back_leg, lift * 0.8), rx(back_shin, swing_knee),
                rx(front_arm, -arm), rx(back_arm, arm * 0.8), rx(FOREARM_L, -60), rx(FOREARM_R, -60),
                rx(SPINE, lean), rx(HEAD, -lean * 0.6), py(HIPS, HIPS_Y + bob))


def passing(lead, lean, bob, knee):
    """Between strides: legs under the body, the swinging leg's knee high."""
    swing_leg, swing_shin = (LEG_R, SHIN_R) if lead == "L" else (LEG_L, SHIN_L)
    return pose(rx(swing_leg, -25), rx(swing_shin, knee), rx(FOREARM_L, -60), rx(FOREARM_R, -60),
                rx(SPINE, lean), rx(HEAD, -lean * 0.6), py(HIPS, HIPS_Y + bob))


def run_cycle(period, lift, lean, arm, start=0.0, bob=0.6, knee=70):
    q = period / 4
    return [(start, stride("L", lift, lean, arm, -0.3, 50)),
            (start + q, passing("L", lean, bob, knee)),
            (start + 2 * q, stride("R", lift, lean, arm, -0.3, 50)),
            (start + 3 * q, passing("R", lean, bob, knee)),
            (start + period, stride("L", lift, lean, arm, -0.3, 50))]


def run_clips():
    run = posed("run", "Loop", 0.4, "The run: a stride each 0.2 s, leaning into it; it sets the run speed once.",
                run_cycle(0.4, 35, 10, 35))
    run.event(0.1, "SetAnimationSpeedEvent", argument="event")
    run2 = posed("run2", "Loop", 0.44, "The second run: lower and more forward, arms pumping harder.",
                 run_cycle(0.44, 40, 18, 50, bob=0.4, knee=85))
    run2.event(0.1, "SetAnimationSpeedEvent", argument="event")
    return [run, run2]


CROUCH = pose(py(HIPS, HIPS_Y - 1.4), rx(LEG_L, -35), rx(LEG_R, -35), rx(SHIN_L, 60), rx(SHIN_R, 60),
              rx(SPINE, 25), rx(ARM_L, 30), rx(ARM_R, 30))
AIR = pose(py(HIPS, HIPS_Y + 0.4), rx(LEG_L, -50), rx(SHIN_L, 80), rx(LEG_R, -20), rx(SHIN_R, 60),
           rx(SPINE, 8), rx(ARM_L, -40), rx(ARM_R, -40), rz(ARM_L, -25), rz(ARM_R, 25),
           rx(FOREARM_L, -30), rx(FOREARM_R, -30))


def air_clips():
    jump = posed("jump", "Once", 0.45, "A jump: a short crouch, then the legs tuck and the arms rise.",
                 [(0, pose(rx(SPINE, 10))), (0.08, CROUCH), (0.25, AIR), (0.45, AIR)])
    jump2 = posed("jump2", "Once", 0.45, "The second jump: one knee high, the right arm thrown up.",
                  [(0, pose(rx(SPINE, 10))), (0.08, CROUCH),
                   (0.25, pose(rx(ARM_R, -150), rx(ARM_L, 30), base=AIR)),
                   (0.45, pose(rx(ARM_R, -120), base=AIR))])
    salto = posed("jump_salto", "Once", 0.7, "The somersault jump: tucked, the body turns once about the hips.",
                  [(0, pose(rx(SPINE, 10))), (0.08, pose(rx(HIPS, 0), base=CROUCH)),
                   (0.2, pose(rx(HIPS, 90), rx(SPINE, 40), base=AIR)),
                   (0.35, pose(rx(HIPS, 200), rx(SPINE, 40), base=AIR)),
                   (0.5, pose(rx(HIPS, 330), rx(SPINE, 20), base=AIR)),
                   (0.62, pose(rx(HIPS, 360), base=AIR)), (0.7, pose(rx(HIPS, 360), base=AIR))])
    hangtime = posed("hangtime", "Loop", 0.8, "Hanging in the air: knees up, arms out, a slow float.",
                     [(0, AIR), (0.4, pose(py(HIPS, HIPS_Y + 0.8), rz(ARM_L, -35), rz(ARM_R, 35), base=AIR)),
                      (0.8, AIR)])
    landing = posed("landing", "Once", 0.3, "Landing: the knees give and the body comes up again.",
                    [(0, AIR), (0.06, CROUCH), (0.3, pose(rx(SPINE, 10)))])
    return [jump, jump2, salto, hangtime, landing]


def dodge(name, side, comment, base=None, length=0.35):
    sign = 1 if side == "L" else -1  # a positive z tips the top to the left
    lean = pose(rz(SPINE, 18 * sign), rz(HIPS, 8 * sign), rz(ARM_L, -30), rz(ARM_R, 30), rx(SPINE, 10),
                base=base)
    return posed(name, "Once", length, comment,
                 [(0, pose(rx(SPINE, 10), base=base)), (length * 0.35, lean), (length, pose(rx(SPINE, 10), base=base))])


# The roll: hips close to the ground, body folded over the knees.
TUCK = pose(py(HIPS, 3.2), rx(HIPS, 55), rx(SPINE, 45), rx(CHEST, 25), rx(NECK, -30),
            rx(LEG_L, -150), rx(LEG_R, -150), rx(SHIN_L, 150), rx(SHIN_R, 150), rx(FOOT_L, -60), rx(FOOT_R, -60),
            rx(ARM_L, -10), rx(ARM_R, -10), rx(FOREARM_L, -120), rx(FOREARM_R, -120))
ROLL_HEIGHT = 4.5  # the rolling body is 4 high; the figure stays within about that


def ground_clips():
    left = dodge("dodgeLeft", "L", "A lane change to the left: the body leans into it and rights itself.")
    right = dodge("dodgeRight", "R", "A lane change to the right: the body leans into it and rights itself.")
    roll = posed("roll", "Once", 0.6, "The roll: tucked to about 4 high by 0.1 s, up again before the run "
                 "queued behind it fades in over its last tenth of a second.",
                 [(0, pose(rx(SPINE, 10))), (0.1, TUCK), (0.42, TUCK), (0.5, CROUCH), (0.6, pose(rx(SPINE, 10)))])
    height = top_height(TUCK)
    assert height <= ROLL_HEIGHT, f"the roll's tuck is {height:.2f} high"
    assert min(p[1] for p in world_points(TUCK).values()) >= -0.1, "the roll's tuck reaches below the ground"
    return [left, right, roll]


def fall(name, comment, hold, length=0.8):
    return posed(name, "ClampForever", length, comment, hold)


def hit_clips():
    mid = fall("hitMid", "A head-on hit at chest height: thrown back, the body falls over backwards.",
               [(0, pose()), (0.1, pose(rx(SPINE, -30), rx(ARM_L, -70), rx(ARM_R, -70), rx(HEAD, -20))),
                (0.5, pose(rx(SKELETON, -70), rx(SPINE, -20), rx(ARM_L, -120), rx(ARM_R, -120),
                           rx(LEG_L, -30), rx(LEG_R, -10))),
                (0.8, pose(rx(SKELETON, -85), rx(ARM_L, -150), rx(ARM_R, -140), rx(LEG_L, -40)))])
    upper = fall("hitUpper", "A hit at head height: the head snaps back and the body topples backwards.",
                 [(0, pose()), (0.08, pose(rx(NECK, -45), rx(SPINE, -25), rx(ARM_L, -40), rx(ARM_R, -40))),
                  (0.5, pose(rx(SKELETON, -60), rx(NECK, -30), rx(ARM_L, -110), rx(ARM_R, -100))),
                  (0.8, pose(rx(SKELETON, -85), rx(NECK, -10), rx(ARM_L, -150), rx(ARM_R, -150)))])
    lower = fall("hitLower", "A hit at the feet: the legs are swept and the body falls forward on its arms.",
                 [(0, pose()), (0.1, pose(rx(LEG_L, 30), rx(LEG_R, 20), rx(SPINE, 25), rx(ARM_L, -60), rx(ARM_R, -60))),
                  (0.5, pose(rx(SKELETON, 60), rx(ARM_L, -120), rx(ARM_R, -120), rx(LEG_L, 40))),
                  (0.8, pose(rx(SKELETON, 82), rx(ARM_L, -160), rx(ARM_R, -160), rx(LEG_L, 20)))])
    moving = fall("hitMoving", "Hit by a moving train: spun round and thrown on its side.",
                  [(0, pose()), (0.15, pose(ry(SPINE, 40), rz(SPINE, -20), rz(ARM_L, -70), rz(ARM_R, 70))),
                   (0.5, pose(rz(SKELETON, -60), ry(SPINE, 60), rz(ARM_L, -100), rz(ARM_R, 100), rx(LEG_L, -40))),
                   (0.8, pose(rz(SKELETON, -85), ry(SPINE, 50), rz(ARM_L, -120), rz(ARM_R, 120)))])
    water = fall("intoWater", "The fall into the water: arms up, the figure sinks out of sight.",
                 [(0, pose()), (0.2, pose(rx(ARM_L, -160), rx(ARM_R, -160), py(SKELETON, 1))),
                  (0.6, pose(rx(ARM_L, -170), rx(ARM_R, -150), py(SKELETON, -8), rx(LEG_L, -30))),
                  (1.0, pose(rx(ARM_L, -175), rx(ARM_R, -175), py(SKELETON, -24)))], length=1.0)
    return [mid, upper, lower, moving, water]


def stagger(name, comment, spine_z, spine_y, arms_out, length=0.5):
    peak = pose(rz(SPINE, spine_z), ry(SPINE, spine_y), rx(SPINE, 20), rz(ARM_L, -arms_out), rz(ARM_R, arms_out),
                rx(HEAD, -10))
    return posed(name, "Once", length, comment,
                 [(0, pose(rx(SPINE, 10))), (length * 0.25, peak), (length, pose(rx(SPINE, 10)))])


def stumble_clips():
    # Played on the spine layer: only the spine and what hangs from it move.
    stumble = stagger("stumble", "A stumble of the upper body (spine and below it only): it lurches forward "
                      "and the arms fly out.", 0, 0, 60, length=0.6)
    corner_l = stagger("stumbleCornerLeft", "A corner stumble of the upper body (spine and below it only), hit "
                       "on the left.", -25, 30, 50)
    corner_r = stagger("stumbleCornerRight", "A corner stumble of the upper body (spine and below it only), hit "
                       "on the right.", 25, -30, 50)
    mix = posed("stumble_mix", "Once", 0.5, "A whole-body stagger (bushes and signals): the legs stutter "
                "under a forward lurch.",
                [(0, pose(rx(SPINE, 10))),
                 (0.12, pose(rx(SPINE, 35), rx(LEG_L, -40), rx(SHIN_L, 50), rx(LEG_R, 20), rz(ARM_L, -60),
                             rz(ARM_R, 60), py(HIPS, HIPS_Y - 1))),
                 (0.3, pose(rx(SPINE, 20), rx(LEG_R, -30), rx(SHIN_R, 40), rz(ARM_L, -30), rz(ARM_R, 30))),
                 (0.5, pose(rx(SPINE, 10)))])
    side_l = stagger("stumbleLeftSide", "Scraping a wall on the left: the body is knocked to the right.",
                     -22, 0, 45)
    side_r = stagger("stumbleRightSide", "Scraping a wall on the right: the body is knocked to the left.",
                     22, 0, 45)
    side_l.curve(HIPS, "localEulerAngles.z", [(0, 0), (0.12, -10), (0.5, 0)])
    side_r.curve(HIPS, "localEulerAngles.z", [(0, 0), (0.12, 10), (0.5, 0)])
    corner_left = stagger("stumbleLeftCorner", "Clipping a corner on the left: twisted round and knocked right.",
                          -18, 35, 55)
    corner_right = stagger("stumbleRightCorner", "Clipping a corner on the right: twisted round and knocked left.",
                           18, -35, 55)
    for clip, sign in ((corner_left, -1), (corner_right, 1)):
        clip.curve(HIPS, "localEulerAngles.y", [(0, 0), (0.12, 15 * sign), (0.5, 0)])
    return [stumble, corner_l, corner_r, mix, side_l, side_r, corner_left, corner_right]


FLY = pose(rx(SPINE, 15), rx(LEG_L, 15), rx(LEG_R, 10), rx(SHIN_L, 25), rx(SHIN_R, 35), rx(ARM_L, -30),
           rx(ARM_R, -30), rx(FOREARM_L, -70), rx(FOREARM_R, -70), rx(HEAD, -10))
SPRING_AIR = pose(rz(ARM_L, -60), rz(ARM_R, 60), rx(LEG_L, -5), rx(LEG_R, 5), rx(SPINE, 5))


def ride_clips():
    jet_run = posed("jetpackRun", "Loop", 1.2, "Flying the jetpack: legs trailing, hands on the straps, a slow bob.",
                    [(0, FLY), (0.6, pose(py(HIPS, HIPS_Y + 0.6), rx(LEG_L, 20), rx(LEG_R, 5), base=FLY)), (1.2, FLY)])
    jet_left = dodge("jetpackDodgeLeft", "L", "A jetpack lane change to the left: the body banks.", base=FLY, length=0.4)
    jet_right = dodge("jetpackDodgeRight", "R", "A jetpack lane change to the right: the body banks.", base=FLY,
                      length=0.4)
    turbo = posed("turboHeadstart", "Once", 0.6, "The head start's take-off: the right fist thrust forward.",
                  [(0, FLY), (0.2, pose(rx(ARM_R, -170), rx(FOREARM_R, 0), rx(SPINE, 30), base=FLY)),
                   (0.6, pose(rx(ARM_R, -165), rx(FOREARM_R, 0), rx(SPINE, 25), base=FLY))])
    spring_run = posed("springRun", "Loop", 0.5, "Bouncing on the spring shoes: the knees take each bounce.",
                       [(0, pose(rx(SPINE, 5))),
                        (0.25, pose(py(HIPS, HIPS_Y - 1.2), rx(LEG_L, -30), rx(LEG_R, -30), rx(SHIN_L, 55),
                                    rx(SHIN_R, 55), rx(SPINE, 20), rz(ARM_L, -20), rz(ARM_R, 20))),
                        (0.5, pose(rx(SPINE, 5)))])
    spring_hang = posed("springHangtime", "Loop", 1.0, "High on the spring shoes: legs straight, arms out.",
                        [(0, SPRING_AIR), (0.5, pose(rz(ARM_L, -75), rz(ARM_R, 75), base=SPRING_AIR)), (1.0, SPRING_AIR)])
    spring_left = dodge("springDodgeLeft", "L", "A spring-shoe lane change to the left.", base=SPRING_AIR)
    spring_right = dodge("springDodgeRight", "R", "A spring-shoe lane change to the right.", base=SPRING_AIR)
    return [jet_run, jet_left, jet_right, turbo, spring_run, spring_hang, spring_left, spring_right]


def menu_clips():
    idle = posed("idle", "Loop", 3.0, "Standing in the menu: breathing, a glance to the side.",
                 [(0, pose()), (1.0, pose(rx(CHEST, -2), ry(HEAD, 20), rz(ARM_L, -6), rz(ARM_R, 6))),
                  (2.0, pose(rx(CHEST, 1), ry(HEAD, -10))), (3.0, pose())])
    idle2 = posed("idle2", "Loop", 4.0, "Standing in the menu: weight from foot to foot, a tilt of the head.",
                  [(0, pose()), (1.0, pose(rz(HIPS, 4), rz(SPINE, -5), rz(HEAD, 8), rx(ARM_L, -15), rx(FOREARM_L, -40))),
                   (2.0, pose()), (3.0, pose(rz(HIPS, -4), rz(SPINE, 5), rz(HEAD, -8), rx(ARM_R, -15),
                                             rx(FOREARM_R, -40))), (4.0, pose())])
    return [idle, idle2]


def model_clips():
    caught = fall("caught", "Caught by the guard: hands up, the knees buckle.",
                  [(0, pose()), (0.3, pose(rx(ARM_L, -170), rx(ARM_R, -170), rx(HEAD, 15))),
                   (1.2, pose(rx(ARM_L, -165), rx(ARM_R, -165), py(HIPS, HIPS_Y - 1.5), rx(LEG_L, -25),
                              rx(LEG_R, -25), rx(SHIN_L, 45), rx(SHIN_R, 45), rx(HEAD, 25)))], length=1.2)
    # The run intro: a beat standing, then strides that quicken into the run (it ends on the run's first pose).
    intro_poses = [(0, pose()), (0.3, pose(rx(SPINE, 4)))]
    time = 0.3
    for period in (0.8, 0.6, 0.5):
        intro_poses += run_cycle(period, 35, 10, 35, start=time)[1:]
        time += period
    intro_poses += run_cycle(0.4, 35, 10, 35, start=time)[1:]
    time += 0.4
    assert abs(time - 2.6) < 1e-6
    intro_poses = [(t * 2.5 / 2.6 if t > 0.3 else t, p) for t, p in intro_poses]
    intro = posed("introRun", "Once", 2.5, "The run intro: the runner stands a beat, then sets off, the strides "
                  "quickening into the run while the camera swings round behind it.", intro_poses)
    show_up = posed("show_up", "Once", 0.8, "The race speed-up: a fist pumped in the air.",
                    [(0, pose(rx(SPINE, 10))), (0.2, pose(rx(ARM_R, -170), rx(FOREARM_R, -20), rx(SPINE, -5))),
                     (0.45, pose(rx(ARM_R, -150), rx(FOREARM_R, -60), rx(SPINE, -5))),
                     (0.8, pose(rx(SPINE, 10)))])
    # Played from the shoulder down: only the right shoulder's chain moves.
    up = pose(rx(ARM_R, -165), rz(ARM_R, 10), rx(FOREARM_R, -15), rx(HAND_R, -10))
    hold = posed("hold_magnet", "Loop", 1.0, "Holding the magnet up: the right arm raised (the right shoulder's "
                 "chain only), swaying a little.",
                 [(0, up), (0.5, pose(rx(ARM_R, -158), rz(ARM_R, 14), base=up)), (1.0, up)])
    assert all(path.startswith(SHOULDER_R) for path in hold.paths())
    return [caught, intro, show_up, hold]


def all_clips():
    clips = run_clips() + air_clips() + ground_clips() + hit_clips() + stumble_clips() + ride_clips() + menu_clips()
    clips += model_clips()
    for clip in clips:
        if clip.name in ("stumble", "stumbleCornerLeft", "stumbleCornerRight"):
            assert all(path.startswith(SPINE) for path in clip.paths()), clip.name
    return clips


# The runner's clip lists, by field; every entry names a clip of all_clips().
DEFAULT_ANIMATIONS = {
    "topMenu": ["idle", "idle2"], "run": ["run", "run2"], "jump": ["jump", "jump2", "jump_salto"],
    "hangtime": ["hangtime"], "doubleJump": ["jump_salto"], "doubleHangtime": ["hangtime"], "landing": ["landing"],
    "dodgeLeft": ["dodgeLeft"], "dodgeRight": ["dodgeRight"], "roll": ["roll"], "hitMid": ["hitMid"],
    "hitUpper": ["hitUpper"], "hitLower": ["hitLower"], "hitMoving": ["hitMoving"], "fallInto": ["intoWater"],
    "stumble": ["stumble"], "stumbleMix": ["stumble_mix"], "stumbleDeath": ["stumble_mix"],
    "stumbleLeftSide": ["stumbleLeftSide"], "stumbleRightSide": ["stumbleRightSide"],
    "stumbleLeftCorner": ["stumbleLeftCorner"], "stumbleRightCorner": ["stumbleRightCorner"],
}
JETPACK_ANIMATIONS = {"run": ["jetpackRun"], "dodgeLeft": ["jetpackDodgeLeft"], "dodgeRight": ["jetpackDodgeRight"],
                      "turboHeadstart": ["turboHeadstart"]}
POGOSTICK_CLIPS = {"run": ["springRun"], "hangtime": ["springHangtime"], "dodgeLeft": ["springDodgeLeft"],
                   "dodgeRight": ["springDodgeRight"]}
# Clips the model's own Animation carries.
MODEL_CLIPS = ["caught", "stumble", "stumbleCornerLeft", "stumbleCornerRight", "introRun", "show_up", "hold_magnet"]
