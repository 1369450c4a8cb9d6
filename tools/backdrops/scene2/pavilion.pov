// Backdrop 2: a round classical stone pavilion beside still water, in the golden hour
// before sunset.
// Units are metres.
#version 3.7;
global_settings {
  assumed_gamma 1.0
  max_trace_level 8
  #ifndef (Fast)
  radiosity {
    pretrace_start 0.08 pretrace_end 0.02
    count 40 nearest_count 5 error_bound 1.3
    recursion_limit 1 low_error_factor 0.6
    gray_threshold 0 brightness 1
  }
  #end
}

#declare R = seed(3303);

camera {
  perspective
  location <-3, 1.8, -31>
  look_at  <3, 6.8, 8>
  angle 50
  right x up y
}

// a low sun from the right, warm, raking across the lawn
light_source { <2600, 520, -700> color rgb <2.35, 1.50, 0.66>
  #ifndef (Fast) area_light <60,0,0>, <0,0,60>, 3, 3 adaptive 1 jitter circular orient #end }
#ifdef (Fast) light_source { <0, 3000, -1000> color rgb <0.3, 0.33, 0.4> shadowless } #end

sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <1.00, 0.70, 0.40>]
      [0.06 color rgb <0.96, 0.74, 0.54>]
      [0.20 color rgb <0.52, 0.62, 0.82>]
      [0.45 color rgb <0.30, 0.46, 0.80>]
      [1.00 color rgb <0.16, 0.30, 0.68>]
    }
  }
  // broken clouds, gilded on their sunward edges
  pigment {
    bozo turbulence 0.85 octaves 7 omega 0.58 lambda 2.3
    color_map {
      [0.00 color rgbt 1]
      [0.42 color rgbt 1]
      [0.55 color rgbt <1.0, 0.82, 0.58, 0.40>]
      [0.70 color rgbt <1.0, 0.74, 0.48, 0.08>]
      [0.85 color rgbt <0.90, 0.62, 0.52, 0.0>]
      [1.00 color rgbt <0.60, 0.48, 0.56, 0.0>]
    }
    scale <0.34, 0.06, 0.34>
  }
}

// ------------------------------------------------------------ stone
#declare StoneP = pigment {
  granite turbulence 0.3
  color_map {
    [0.0 color rgb <0.80, 0.76, 0.66>]
    [0.4 color rgb <0.86, 0.82, 0.72>]
    [0.7 color rgb <0.76, 0.72, 0.62>]
    [1.0 color rgb <0.66, 0.62, 0.54>]
  }
  scale 0.8
}
#declare Stone = texture {
  pigment {
    bozo turbulence 0.6
    pigment_map {
      [0.0 StoneP]
      [0.7 StoneP]
      [0.85 color rgb <0.56, 0.55, 0.46>]
      [1.0 color rgb <0.45, 0.46, 0.36>]
    }
    scale 1.6
  }
  normal { average normal_map { [1 granite 0.25 scale 0.4] [1 bumps 0.25 scale 0.08] } }
  finish { diffuse 0.8 specular 0.05 roughness 0.08 }
}
// streaks of weathering running down from the cornice
#declare Stain = texture {
  pigment {
    gradient y turbulence <0.15, 0.5, 0.15> octaves 5
    color_map {
      [0.0 color rgbt <0.38, 0.37, 0.32, 0.25>]
      [0.25 color rgbt <1, 1, 1, 1>]
      [0.85 color rgbt <1, 1, 1, 1>]
      [1.0 color rgbt <0.40, 0.38, 0.32, 0.4>]
    }
    scale <0.7, 2.2, 0.7>
  }
  finish { diffuse 0.8 }
}
#declare StoneW = texture { Stone } texture { Stain }
#declare Fluted = texture {
  Stone
  normal { average normal_map { [3 radial 0.8 frequency 20 sine_wave] [1 granite 0.25 scale 0.4] } }
}

// ------------------------------------------------------------ pavilion
#declare NCol = 12;
#declare ColR = 0.30;
#declare RingR = 3.5;
#declare Base = 1.35;       // top of the podium
#declare ColH = 5.6;
#macro Column()
  union {
    // base mouldings
    box { <-0.42, 0, -0.42>, <0.42, 0.16, 0.42> }
    torus { 0.34, 0.08 translate y * 0.22 }
    torus { 0.31, 0.06 translate y * 0.36 }
    // fluted, slightly tapered shaft
    cone { <0, 0.28, 0>, ColR, <0, ColH - 0.7, 0>, ColR * 0.86 texture { Fluted } }
    // capital: bell with volutes suggested by a square abacus
    torus { ColR * 0.9, 0.05 translate y * (ColH - 0.68) }
    cone { <0, ColH - 0.68, 0>, ColR * 0.86, <0, ColH - 0.18, 0>, ColR * 1.3
      texture { Stone normal { bumps 1.2 scale 0.05 } } }
    sphere { 0, 0.09 translate <0.33, ColH - 0.28, 0.33> }
    sphere { 0, 0.09 translate <-0.33, ColH - 0.28, 0.33> }
    sphere { 0, 0.09 translate <0.33, ColH - 0.28, -0.33> }
    sphere { 0, 0.09 translate <-0.33, ColH - 0.28, -0.33> }
    box { <-0.44, ColH - 0.18, -0.44>, <0.44, ColH, 0.44> }
    texture { StoneW }
  }
#end

#declare Pavilion = union {
  // stepped podium
  cylinder { <0, -0.6, 0>, <0, 0.45, 0>, RingR + 1.8 }
  cylinder { <0, 0.45, 0>, <0, 0.9, 0>, RingR + 1.3 }
  cylinder { <0, 0.9, 0>, <0, Base, 0>, RingR + 0.85 }
  // colonnade
  #local I = 0;
  #while (I < NCol)
    object { Column() translate <RingR, Base, 0> rotate y * (I * 360 / NCol + 15) }
    #local I = I + 1;
  #end
  // the cella: an inner round wall with a dark doorway
  difference {
    cylinder { <0, Base, 0>, <0, Base + ColH, 0>, 2.35 }
    cylinder { <0, Base - 1, 0>, <0, Base + ColH + 1, 0>, 2.1 }
    box { <-0.75, Base - 0.1, -3>, <0.75, Base + 3.4, 0> rotate y * 15 }
  }
  cylinder { <0, Base - 0.1, 0>, <0, Base + ColH, 0>, 2.05 texture { pigment { color rgb <0.10, 0.09, 0.08> } } }
  // entablature: architrave, frieze with a dark band, cornice
  difference {
    cylinder { <0, Base + ColH, 0>, <0, Base + ColH + 0.95, 0>, RingR + 0.5 }
    cylinder { <0, Base + ColH - 1, 0>, <0, Base + ColH + 2, 0>, RingR - 0.55 }
  }
  torus { RingR + 0.5, 0.07 translate y * (Base + ColH + 0.35) }
  torus { RingR + 0.5, 0.07 translate y * (Base + ColH + 0.62) }
  cylinder { <0, Base + ColH + 0.95, 0>, <0, Base + ColH + 1.25, 0>, RingR + 0.78 }
  cylinder { <0, Base + ColH + 1.25, 0>, <0, Base + ColH + 1.85, 0>, RingR + 0.35 }
  // shallow dome, ribbed, with a small lantern
  intersection {
    sphere { 0, RingR + 0.35 scale <1, 0.72, 1> }
    plane { -y, 0 }
    translate y * (Base + ColH + 1.85)
    texture { Stone normal { radial 0.5 frequency 24 triangle_wave } }
    texture { Stain }
  }
  cylinder { <0, Base + ColH + 4.2, 0>, <0, Base + ColH + 4.75, 0>, 0.5 }
  sphere { <0, Base + ColH + 4.85, 0>, 0.3 }
  texture { StoneW }
}

object { Pavilion translate <4.5, 0.6, 8> }
// where the podium meets the water: stone darkened and greened by the wet up to a tide line,
// and the podium's own shade lying on the water round its foot, so it stands in the pond
// rather than floating on it
difference {
  cylinder { <0, -0.1, 0>, <0, 0.32, 0>, RingR + 1.815 }
  cylinder { <0, -0.2, 0>, <0, 0.4, 0>, RingR + 1.6 }
  texture {
    pigment { gradient y color_map { [0 color rgb <0.04, 0.05, 0.03>] [0.7 color rgb <0.10, 0.12, 0.07>] [1 color rgb <0.22, 0.21, 0.16>] } scale 0.42 translate -y * 0.1 }
    normal { granite 0.4 scale 0.2 }
    finish { diffuse 0.7 specular 0.3 roughness 0.01 }
  }
  translate <4.5, 0, 8>
}
disc {
  <0, 0.004, 0>, y, RingR + 2.8
  texture {
    pigment {
      spherical
      color_map { [0 color rgbt <0.01, 0.015, 0.01, 1>] [0.25 color rgbt <0.01, 0.015, 0.01, 0.5>] [0.33 color rgbt <0.01, 0.015, 0.01, 0.2>] [1 color rgbt <0.01, 0.015, 0.01, 0.2>] }
      scale RingR + 2.8
    }
    finish { diffuse 0.2 specular 0.4 roughness 0.01 }
  }
  translate <4.5, 0, 8>
  no_shadow
}

// ------------------------------------------------------------ land and water
plane { y, 0
  texture {
    pigment { color rgb <0.030, 0.055, 0.045> }
    normal { average normal_map { [2 bumps 0.02 scale <3, 1, 0.4>] [1 wrinkles 0.06 scale <1.2, 1, 0.25>] } }
    finish { diffuse 0.3 specular 0.6 roughness 0.004 reflection { 0.30, 0.95 fresnel on } conserve_energy }
  }
  interior { ior 1.33 }
}

#declare Grass = texture {
  pigment {
    granite turbulence 0.6
    color_map {
      [0.0 color rgb <0.07, 0.13, 0.03>]
      [0.5 color rgb <0.16, 0.25, 0.06>]
      [0.8 color rgb <0.24, 0.32, 0.09>]
      [1.0 color rgb <0.33, 0.36, 0.15>]
    }
    scale 1.5
  }
  normal { average normal_map { [1 bumps 0.9 scale 0.06] [1 granite 0.3 scale 1] } }
  finish { diffuse 0.8 }
}

// Far bank: a gentle rise behind the pavilion; height in metres at (X, Z).
#declare HillF = function { pattern { bozo turbulence 0.5 octaves 6 scale 0.2 } }
#declare ShoreZ = function(X) { 1.5 + 2.2 * sin(X / 9) + 1.2 * sin(X / 3.7 + 1) }
#declare BankM = function(X, Z) {
  max(0, min(1, (Z - ShoreZ(X)) / 3)) * (0.7 + min(1, max(0, Z - ShoreZ(X) - 3) / 25) * (2.5 + 5 * HillF(X / 60, 0, Z / 60)))
}
#declare Land = height_field {
  function 700, 700 { BankM((x - 0.5) * 300, (0.5 - y) * 300 + 150) / 12 }
  smooth
  translate <-0.5, 0, -0.5>
  scale <300, 12, 300>
  translate <0, -0.25, 150>
}
object { Land texture { Grass } }

// a near bank on the left with reeds, so the water has a foreground
#declare NearBank = height_field {
  function 300, 300 { max(0, min(1, (-(x - 0.5) * 40 - 10 + 2 * sin((0.5 - y) * 30)) / 5)) * 0.05 }
  smooth
  translate <-0.5, 0, -0.5>
  scale <40, 12, 40>
  translate <-6, -0.2, -28>
}
object { NearBank texture { Grass } }

// ------------------------------------------------------------ trees
#declare Foliage = array[3] {
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.03, 0.09, 0.02>] [0.4 color rgb <0.09, 0.20, 0.04>]
      [0.8 color rgb <0.19, 0.30, 0.07>] [1.0 color rgb <0.30, 0.38, 0.10>] } scale 1.2 }
    normal { average normal_map { [1 crackle 2.8 scale 0.35] [1 bumps 1.6 scale 0.12] } }
    finish { diffuse 0.75 specular 0.08 roughness 0.04 }
  },
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.02, 0.06, 0.03>] [0.5 color rgb <0.05, 0.14, 0.06>] [1.0 color rgb <0.12, 0.24, 0.10>] } scale 1.2 }
    normal { average normal_map { [1 crackle 2.8 scale 0.3] [1 bumps 1.6 scale 0.1] } }
    finish { diffuse 0.75 specular 0.08 roughness 0.04 }
  },
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.08, 0.10, 0.02>] [0.5 color rgb <0.22, 0.28, 0.06>] [1.0 color rgb <0.42, 0.44, 0.14>] } scale 1.2 }
    normal { average normal_map { [1 crackle 2.8 scale 0.35] [1 bumps 1.6 scale 0.12] } }
    finish { diffuse 0.75 specular 0.08 roughness 0.04 }
  }
}
#declare Bark = texture {
  pigment { granite color_map { [0 color rgb <0.12, 0.10, 0.08>] [1 color rgb <0.28, 0.25, 0.21>] } scale <0.1, 1, 0.1> }
  normal { granite 0.8 scale <0.1, 0.6, 0.1> }
}
// A broadleaf tree: trunk, a few limbs, and a crown of many leaf clumps.
#macro Tree(P, H, Kind)
  union {
    cone { <0, -0.5, 0>, H * 0.035, <0, H * 0.55, 0>, H * 0.018 texture { Bark } }
    #local L = 0;
    #while (L < 4)
      #local A = rand(R) * 360;
      cylinder { <0, H * 0.35, 0>, vrotate(<H * 0.22, H * 0.62, 0>, y * A), H * 0.012 texture { Bark } }
      #local L = L + 1;
    #end
    blob {
      threshold 0.5
      #local K = 0;
      #while (K < 34)
        #local A = rand(R) * 2 * pi;
        #local Yy = 0.45 + rand(R) * 0.55;
        #local Rr = sqrt(rand(R)) * H * 0.34 * (1.15 - Yy * 0.5);
        sphere { <Rr * cos(A), H * Yy, Rr * sin(A)>, H * (0.10 + rand(R) * 0.08), 1 }
        #local K = K + 1;
      #end
      texture { Foliage[Kind] }
    }
    translate P
  }
#end
// A near tree in full: trunk, limbs and twigs, and thousands of single leaves in clumps
// round the twig ends, so the crown has gaps, depth and a ragged edge.
#declare LeafTex = texture {
  pigment { granite turbulence 0.4 color_map {
    [0.0 color rgb <0.04, 0.10, 0.02>] [0.35 color rgb <0.10, 0.22, 0.04>]
    [0.7 color rgb <0.20, 0.32, 0.06>] [1.0 color rgb <0.36, 0.42, 0.10>] } scale 2.5 }
  finish { diffuse 0.75 specular 0.15 roughness 0.03 }
}
#macro LeafyTree(P, H, NClumps, NLeaves)
  #local Tips = array[NClumps];
  union {
    cone { <0, -0.5, 0>, H * 0.03, <0, H * 0.5, 0>, H * 0.016 texture { Bark } }
    #local C = 0;
    #while (C < NClumps)
      #local A = rand(R) * 360;
      #local E = 15 + rand(R) * 65;
      #local Base0 = <0, H * (0.3 + rand(R) * 0.25), 0>;
      #local Len = H * (0.25 + rand(R) * 0.2);
      #local Tip = Base0 + vrotate(vrotate(<Len, 0, 0>, z * E), y * A);
      cylinder { Base0, Tip, H * 0.007 texture { Bark } }
      #declare Tips[C] = Tip;
      #local C = C + 1;
    #end
    mesh {
      #local C = 0;
      #while (C < NClumps)
        #local K = 0;
        #while (K < NLeaves)
          #local Cc = Tips[C] + <rand(R) - 0.5, rand(R) - 0.5, rand(R) - 0.5> * H * 0.2;
          #local S = H * 0.012 * (0.7 + rand(R) * 0.6);
          #local Ua = vnormalize(<rand(R) - 0.5, rand(R) - 0.5, rand(R) - 0.5> + <0, 0.01, 0>);
          #local Va = vnormalize(vcross(Ua, <rand(R) - 0.5, rand(R) - 0.5, rand(R) - 0.5> + <0.01, 0, 0>));
          triangle { Cc - Ua * S, Cc + Ua * S * 1.4 + Va * S * 0.2, Cc + Va * S * 0.9 }
          triangle { Cc - Ua * S, Cc + Ua * S * 1.4 - Va * S * 0.2, Cc - Va * S * 0.9 }
          #local K = K + 1;
        #end
        #local C = C + 1;
      #end
      texture { LeafTex }
    }
    translate P
  }
#end

// A dark columnar conifer, as such gardens liked behind their temples.
#macro Cypress(P, H)
  blob {
    threshold 0.5
    #local K = 0;
    #while (K < 20)
      #local Yy = K / 19;
      sphere { <(rand(R) - 0.5) * H * 0.05, H * Yy, (rand(R) - 0.5) * H * 0.05>, H * 0.12 * (1.1 - Yy * 0.75), 1 }
      #local K = K + 1;
    #end
    texture { Foliage[1] }
    translate P
  }
#end

#declare T = 0;
#while (T < 420)
  #local Px = -150 + rand(R) * 300;
  #local Pz = 8 + pow(rand(R), 0.8) * 190;
  #local Nrm = <0, 0, 0>;
  #local Hit = trace(Land, <Px, 100, Pz>, -y, Nrm);
  // keep a clearing round the pavilion and its lawn
  #local Dp = vlength(<Px - 4.5, 0, Pz - 8>);
  #if (vlength(Nrm) > 0 & Hit.y > 0.3 & Dp > 11 + max(0, 8 - abs(Px - 4.5)) * 0.0)
    #if (Pz < 40 & abs(Px - 4.5) < 14)
    #else
      #if (rand(R) < 0.15)
        Cypress(Hit, 10 + rand(R) * 8)
      #else
        Tree(Hit, 9 + rand(R) * 11 + (Pz - 8) * 0.04, int(rand(R) * 2.99))
      #end
    #end
  #end
  #declare T = T + 1;
#end
// a tree on the lawn beside the pavilion, and two behind it, close
LeafyTree(<-9, 0.55, 14>, 20, 26, 260)
LeafyTree(<17, 0.7, 20>, 23, 28, 260)
LeafyTree(<-17, 0.6, 22>, 24, 28, 260)
LeafyTree(<25, 0.7, 30>, 26, 28, 260)
// an old tree on the near bank, its crown reaching into the top left
LeafyTree(<-24, 0.1, -12>, 26, 34, 300)
Cypress(<10.5, 0.6, 16>, 13)
Cypress(<-1.5, 0.6, 18>, 14)

// low shrubs and a few stones along the far shore, leaving the view onto the pavilion open
#declare K = 0;
#while (K < 70)
  #local Sx = -60 + rand(R) * 120;
  #local Sz = ShoreZ(Sx) + 1.5 + rand(R) * 5;
  #local Nrm = <0, 0, 0>;
  #local Hit = trace(Land, <Sx, 100, Sz>, -y, Nrm);
  #if (vlength(Nrm) > 0 & abs(Sx - 4.5) > 7)
    #local Sz2 = 0.8 + rand(R) * 1.4;
    #local Kind = Foliage[int(rand(R) * 2.99)];
    union {
      sphere { <0, Sz2 * 0.45, 0>, 1 scale <Sz2 * 0.75, Sz2 * 0.5, Sz2 * 0.7> pigment { color rgb <0.01, 0.03, 0.01> } finish { diffuse 0.5 } }
      #local J = 0;
      #while (J < 40)
        #local Dir = vrotate(<1, 0, 0>, <0, rand(R) * 360, rand(R) * 85 - 5>);
        sphere { 0, 1
          scale <0.26 + 0.16 * rand(R), 0.14 + 0.1 * rand(R), 0.22 + 0.14 * rand(R)> * Sz2
          rotate <rand(R) * 50 - 25, rand(R) * 180, rand(R) * 50 - 25>
          translate <0, Sz2 * 0.3, 0> + Dir * <Sz2 * 0.8, Sz2 * 0.62, Sz2 * 0.75> * (0.75 + 0.3 * rand(R))
          texture { Kind scale 0.4 translate <rand(R) * 20, 0, 0> }
        }
        #local J = J + 1;
      #end
      translate Hit - y * 0.2
    }
  #end
  #declare K = K + 1;
#end
#declare K = 0;
#while (K < 40)
  #local Sx = -50 + rand(R) * 100;
  #local Sz = ShoreZ(Sx) + 0.3 + rand(R) * 1.2;
  #local Ss = 0.3 + rand(R) * 0.5;
  intersection {
    #local F = 0;
    #while (F < 9)
      plane { y, 0.75 + rand(R) * 0.3 rotate <rand(R) * 360, rand(R) * 360, 0> }
      #local F = F + 1;
    #end
    sphere { 0, 1.05 }
    hollow
    scale <Ss * (1.2 + rand(R)), Ss * 0.6, Ss * (1 + rand(R))>
    translate <Sx, -0.08, Sz>
    texture {
      pigment { granite turbulence 0.5 color_map { [0 color rgb <0.14, 0.14, 0.12>] [0.6 color rgb <0.30, 0.29, 0.25>] [1 color rgb <0.16, 0.20, 0.09>] } scale 0.25 }
      normal { average normal_map { [1 granite 1.2 scale 0.3] [1 crackle 0.8 scale 0.2] } }
      finish { diffuse 0.8 }
    }
  }
  #declare K = K + 1;
#end

// reeds on the near bank
#declare Reed = texture { pigment { color rgb <0.30, 0.36, 0.12> } finish { diffuse 0.8 specular 0.2 } }
#declare K = 0;
#while (K < 260)
  #local Rx = -26 + rand(R) * 12;
  #local Rz = -40 + rand(R) * 30;
  #if (Rx < -16 + 2 * sin(Rz * 0.75 / 1.0) )
    #local Hr = 0.6 + rand(R) * 1.3;
    #local Lean = <(rand(R) - 0.5) * 0.5, 1, (rand(R) - 0.5) * 0.5>;
    cone { <Rx, -0.1, Rz>, 0.018, <Rx, -0.1, Rz> + vnormalize(Lean) * Hr, 0.002 texture { Reed } }
  #end
  #declare K = K + 1;
#end

// water lilies scattered on the near water
#macro LilyPad(P, Rad, V)
  union {
    difference {
      // a shallow dome, its rim turned up a little
      intersection { sphere { <0, -8, 0>, 8.065 } cylinder { <0, -0.01, 0>, <0, 0.07, 0>, 0.98 } }
      box { <0, -1, -0.02>, <2, 1, 0.04> }
    }
    difference {
      torus { 0.96, 0.03 translate y * 0.03 }
      box { <0, -1, -0.02>, <2, 1, 0.04> }
    }
    texture {
      pigment {
        spherical
        color_map {
          [0.00 color rgb <0.26, 0.20, 0.07> * (0.6 + 0.6 * V)]
          [0.04 color rgb <0.20, 0.28, 0.07>]
          [0.30 color rgb <0.10, 0.24, 0.05> * (0.8 + 0.4 * V)]
          [1.00 color rgb <0.14, 0.30, 0.07> * (0.8 + 0.4 * V)]
        }
      }
      // veins radiating from the notch and a fine leathery grain
      normal { average normal_map { [2 radial 0.6 frequency 18 sine_wave] [1 bumps 0.3 scale 0.05] } }
      finish { diffuse 0.7 specular 0.45 roughness 0.01 }
    }
    scale <Rad, Rad, Rad>
    rotate y * V * 360
    translate P
  }
  #if (V > 0.8)
    // a flower: two rings of pointed petals round a yellow heart
    union {
      #local Pt = 0;
      #while (Pt < 14)
        sphere { 0, 1 scale <0.12, 0.03, 0.04> translate <0.1, 0.04 + 0.03 * (Pt > 6), 0>
          rotate <0, 0, -20 - 20 * (Pt > 6)> rotate y * (Pt * 360 / 7 + 25 * (Pt > 6)) }
        #local Pt = Pt + 1;
      #end
      pigment { color rgb <1.0, 0.86, 0.88> }
      finish { diffuse 0.8 specular 0.2 }
      scale Rad * 1.6
      translate P + <Rad * 0.3, 0.02, Rad * 0.2>
    }
    sphere { P + <Rad * 0.3, 0.08 * Rad, Rad * 0.2>, 0.05 * Rad pigment { color rgb <0.9, 0.75, 0.1> } }
  #end
#end
#declare K = 0;
#while (K < 36)
  #local Lx = -12 + rand(R) * 26;
  #local Lz = -34 + rand(R) * 22;
  LilyPad(<Lx, 0, Lz>, 0.35 + rand(R) * 0.25, rand(R))
  #declare K = K + 1;
#end

// a small cluster of pads close by on the right, so the near water holds some life
#declare R2 = seed(2207);
#declare K = 0;
#while (K < 7)
  #local Lx = -1.0 + rand(R2) * 2.4;
  #local Lz = -24.8 + rand(R2) * 1.8;
  LilyPad(<Lx, 0, Lz>, 0.22 + rand(R2) * 0.16, rand(R2))
  #declare K = K + 1;
#end

fog { fog_type 2 distance 600 color rgb <0.92, 0.80, 0.62> fog_offset 0 fog_alt 12 }
